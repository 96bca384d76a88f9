<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>APIClient</name>
    <message>
        <source>Text conversion failed.</source>
        <translation>No se pudo convertir el texto.</translation>
    </message>
    <message>
        <source>Unexpected response from the server.</source>
        <translation>Respuesta inesperada del servidor.</translation>
    </message>
    <message>
        <source>Server request failed with status %1.</source>
        <translation>La solicitud al servidor falló con el estado %1.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is larger than %2 MiB; it was left unchanged.</source>
        <translation>%1 ocupa más de %2 MiB; no se ha modificado.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left unchanged.</source>
        <translation>%1 no es un archivo normal; no se ha modificado.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>No se puede leer el enlace %1: %2</translation>
    </message>
    <message>
        <source>Too many levels of links at %1</source>
        <translation>Demasiados niveles de enlaces en %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>No se puede abrir el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>No se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file beside %1: %2</source>
        <translation>No se puede crear un archivo temporal junto a %1: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1: %2</source>
        <translation>No se pueden establecer los permisos de %1: %2</translation>
    </message>
    <message>
        <source>Cannot sync %1: %2</source>
        <translation>No se puede escribir %1 en el disco: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>No se puede reemplazar %1: %2</translation>
    </message>
</context>
<context>
    <name>CalendarConsent</name>
    <message>
        <source>Plumcrest has not been allowed to add events to the calendar.</source>
        <translation>Plumcrest no tiene permiso para añadir eventos al calendario.</translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>The calendar file %1 nests components more than %2 levels deep; it was left unchanged.</source>
        <translation>El archivo de calendario %1 anida componentes a más de %2 niveles de profundidad; no se ha modificado.</translation>
    </message>
    <message>
        <source>The time zone “%1” cannot be written to a calendar.</source>
        <translation>La zona horaria «%1» no se puede escribir en un calendario.</translation>
    </message>
    <message>
        <source>Unknown time zone “%1”.</source>
        <translation>Zona horaria desconocida: «%1».</translation>
    </message>
    <message>
        <source>The event has no valid date.</source>
        <translation>El evento no tiene una fecha válida.</translation>
    </message>
    <message>
        <source>The event&apos;s date cannot be written to a calendar.</source>
        <translation>La fecha del evento no se puede escribir en un calendario.</translation>
    </message>
    <message>
        <source>The calendar file %1 cannot be read as an iCalendar file; it was left unchanged.</source>
        <translation>El archivo de calendario %1 no se puede leer como archivo iCalendar; no se ha modificado.</translation>
    </message>
    <message>
        <source>The event&apos;s text is not valid UTF-8.</source>
        <translation>El texto del evento no es UTF-8 válido.</translation>
    </message>
</context>
<context>
    <name>CalendarsCommand</name>
    <message>
        <source>list the calendars that add can save to</source>
        <translation>listar los calendarios en los que add puede guardar</translation>
    </message>
    <message>
        <source>Lists the calendars events can be saved to, one a line: the default marked with &quot;*&quot;, the
name, the account and, in brackets, what &quot;add --calendar&quot; takes. The calendar file comes
last, with its path.</source>
        <translation>Enumera los calendarios en los que se pueden guardar eventos, uno por línea: el
predeterminado marcado con «*», el nombre, la cuenta y, entre corchetes, lo que acepta
«add --calendar». El archivo de calendario va al final, con su ruta.</translation>
    </message>
    <message>
        <source>%1 %2 [%3]</source>
        <translation>%1 %2 [%3]</translation>
    </message>
    <message>
        <source>%1 %2 — %3 [%4]</source>
        <translation>%1 %2 — %3 [%4]</translation>
    </message>
    <message>
        <source>plumcrest add: no calendar is called “%1”. The calendars are:</source>
        <translation>plumcrest add: ningún calendario se llama «%1». Los calendarios son:</translation>
    </message>
    <message numerus="yes">
        <source>plumcrest add: %n calendars are called “%1”; give the one you mean by what is in brackets:</source>
        <translation>
            <numerusform>plumcrest add: %n calendario se llama «%1»; indique el que quiere con lo que figura entre corchetes:</numerusform>
            <numerusform>plumcrest add: %n calendarios se llaman «%1»; indique el que quiere con lo que figura entre corchetes:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>capture the current selection in the running tray app, as the shortcut does</source>
        <translation>capturar la selección actual en la aplicación de la bandeja del sistema en ejecución, como hace el atajo</translation>
    </message>
    <message>
        <source>Asks the running tray app to capture the current selection, as the shortcut does; bind
it to a shortcut of the desktop where the app&apos;s own shortcut does not work.</source>
        <translation>Pide a la aplicación de la bandeja del sistema en ejecución que capture la selección actual,
como hace el atajo; asígnelo a un atajo del escritorio donde el atajo propio de la aplicación
no funcione.</translation>
    </message>
    <message>
        <source>open the settings window of the running tray app, starting it if needed</source>
        <translation>abrir la ventana de ajustes de la aplicación de la bandeja del sistema, iniciándola si hace falta</translation>
    </message>
    <message>
        <source>Opens the settings window of the running tray app, starting the app if needed.</source>
        <translation>Abre la ventana de ajustes de la aplicación de la bandeja del sistema, iniciando la aplicación
si hace falta.</translation>
    </message>
    <message>
        <source>open the help window of the running tray app, starting it if needed</source>
        <translation>abrir la ventana de ayuda de la aplicación de la bandeja del sistema, iniciándola si hace falta</translation>
    </message>
    <message>
        <source>Opens the help window of the running tray app, starting the app if needed.</source>
        <translation>Abre la ventana de ayuda de la aplicación de la bandeja del sistema, iniciando la aplicación
si hace falta.</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <translation>mostrar la información de versión y salir</translation>
    </message>
    <message>
        <source>plumcrest: argument %1 is not valid UTF-8 text.</source>
        <translation>plumcrest: el argumento %1 no es texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>plumcrest %1: %2 Run &quot;plumcrest %1 --help&quot; for its usage.</source>
        <translation>plumcrest %1: %2 Ejecute «plumcrest %1 --help» para ver su uso.</translation>
    </message>
    <message>
        <source>plumcrest %1: unexpected argument &quot;%2&quot;. Run &quot;plumcrest %1 --help&quot; for its usage.</source>
        <translation>plumcrest %1: argumento inesperado «%2». Ejecute «plumcrest %1 --help» para ver su uso.</translation>
    </message>
    <message>
        <source>plumcrest: %1 See plumcrest --help.</source>
        <translation>plumcrest: %1 Consulte plumcrest --help.</translation>
    </message>
    <message>
        <source>plumcrest: unknown subcommand &quot;%1&quot;. See plumcrest --help.</source>
        <translation>plumcrest: subcomando desconocido «%1». Consulte plumcrest --help.</translation>
    </message>
    <message>
        <source>plumcrest: nothing to do. See plumcrest --help.</source>
        <translation>plumcrest: nada que hacer. Consulte plumcrest --help.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Usage: plumcrest [OPTION]
  or:  plumcrest SUBCOMMAND [OPTION]... [ARGUMENT]...
Turns highlighted text into calendar events. Without a subcommand, starts the tray
application: highlight text anywhere and press Super+Shift+E.

Subcommands:
%1Run &quot;plumcrest SUBCOMMAND --help&quot; for a subcommand&apos;s options and arguments.

Options:
%2
Environment:
  PLUMCREST_BACKEND_URL  &apos;embedded&apos; (the built-in backend, the default) or
                         https://HOST[:PORT]/functions/v1 of a plumcrest-server
  PLUMCREST_CA_BUNDLE    PEM file of extra trusted certificate authorities
  XDG_CONFIG_HOME        the preferences (plumcrest/plumcrest.ini)
  XDG_STATE_HOME         the install key and counters (plumcrest/state.ini)
  XDG_DATA_HOME          the calendar file and the built-in backend&apos;s data
  XDG_CONFIG_DIRS        where a team&apos;s plumcrest/plumcrest.conf may set backend_url
  XDG_RUNTIME_DIR        where the running tray app listens

Exit status:
  0  done
  1  bad input or usage, or the output could not be written
  2  the event&apos;s dates are unusable
  3  the backend failed
  4  calendar access was refused
</source>
        <translation>Uso: plumcrest [OPCIÓN]
  o:  plumcrest SUBCOMANDO [OPCIÓN]... [ARGUMENTO]...
Convierte el texto resaltado en eventos de calendario. Sin subcomando, inicia la aplicación
de la bandeja del sistema: resalte texto en cualquier lugar y pulse Súper+Mayús+E.

Subcomandos:
%1Ejecute «plumcrest SUBCOMANDO --help» para ver las opciones y los argumentos de un subcomando.

Opciones:
%2
Entorno:
  PLUMCREST_BACKEND_URL  «embedded» (el backend integrado, el predeterminado) o
                         https://HOST[:PUERTO]/functions/v1 de un plumcrest-server
  PLUMCREST_CA_BUNDLE    archivo PEM de autoridades de certificación de confianza adicionales
  XDG_CONFIG_HOME        las preferencias (plumcrest/plumcrest.ini)
  XDG_STATE_HOME         la clave de instalación y los contadores (plumcrest/state.ini)
  XDG_DATA_HOME          el archivo de calendario y los datos del backend integrado
  XDG_CONFIG_DIRS        donde el plumcrest/plumcrest.conf de un equipo puede fijar backend_url
  XDG_RUNTIME_DIR        donde escucha la aplicación de la bandeja del sistema en ejecución

Estado de salida:
  0  hecho
  1  entrada o uso incorrectos, o no se pudo escribir la salida
  2  las fechas del evento no son utilizables
  3  el backend falló
  4  se denegó el acceso al calendario
</translation>
    </message>
    <message>
        <source>plumcrest: cannot write the output (%1).</source>
        <translation>plumcrest: no se puede escribir la salida (%1).</translation>
    </message>
    <message>
        <source>plumcrest: cannot write the output.</source>
        <translation>plumcrest: no se puede escribir la salida.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>plumcrest add: the event was saved (%1), but the output cannot be written. Do not add it again.</source>
        <translation>plumcrest add: el evento se ha guardado (%1), pero no se puede escribir la salida. No lo añada otra vez.</translation>
    </message>
    <message>
        <source>Calendar access has not been decided and there is no terminal to ask on. Run again with --yes to allow Plumcrest to add events to %1.</source>
        <translation>Aún no se ha decidido el acceso al calendario y no hay ningún terminal en el que preguntar. Vuelva a ejecutarlo con --yes para permitir que Plumcrest añada eventos a %1.</translation>
    </message>
    <message>
        <source>Allow Plumcrest to add events to your calendar (%1)? [y/N] </source>
        <translation>¿Permitir que Plumcrest añada eventos a su calendario (%1)? [y/N] </translation>
    </message>
    <message>
        <source>the application holding the highlighted text did not hand it over. Try again, or give the text as arguments.</source>
        <translation>la aplicación que tiene el texto resaltado no lo entregó. Vuelva a intentarlo, o indique el texto como argumentos.</translation>
    </message>
    <message>
        <source>the highlighted text cannot be read here: this session offers other programs no way to read it (on GNOME only the window with the focus can). Press the Plumcrest shortcut instead, or give the text as arguments.</source>
        <translation>el texto resaltado no se puede leer aquí: esta sesión no ofrece a otros programas ninguna forma de leerlo (en GNOME solo puede la ventana con el foco). Pulse en su lugar el atajo de Plumcrest, o indique el texto como argumentos.</translation>
    </message>
    <message>
        <source>Title:       %1</source>
        <translation>Título:           %1</translation>
    </message>
    <message>
        <source>Location:    %1</source>
        <translation>Ubicación:        %1</translation>
    </message>
    <message>
        <source>Start date:  %1</source>
        <translation>Fecha de inicio:  %1</translation>
    </message>
    <message>
        <source>Start time:  %1</source>
        <translation>Hora de inicio:   %1</translation>
    </message>
    <message>
        <source>End date:    %1</source>
        <translation>Fecha de fin:     %1</translation>
    </message>
    <message>
        <source>End time:    %1</source>
        <translation>Hora de fin:      %1</translation>
    </message>
    <message>
        <source>Time zone:   %1</source>
        <translation>Zona horaria:     %1</translation>
    </message>
    <message>
        <source>Destinations:</source>
        <translation>Destinos:</translation>
    </message>
    <message>
        <source>  %1: %2</source>
        <translation>  %1: %2</translation>
    </message>
    <message>
        <source>convert a text into an event and print it with its calendar destinations</source>
        <translation>convertir un texto en un evento y mostrarlo con sus destinos de calendario</translation>
    </message>
    <message>
        <source>Converts the text into an event through the configured backend and prints the event, the
backend&apos;s notice and the calendar destinations. With &quot;-&quot; in place of the text, reads it
from standard input; with --selection, converts the text highlighted now.</source>
        <translation>Convierte el texto en un evento mediante el backend configurado y muestra el evento, el aviso
del backend y los destinos de calendario. Con «-» en lugar del texto, lo lee de la entrada
estándar; con --selection, convierte el texto resaltado en ese momento.</translation>
    </message>
    <message>
        <source>print the answer and the destinations as one JSON object</source>
        <translation>mostrar la respuesta y los destinos como un único objeto JSON</translation>
    </message>
    <message>
        <source>convert the text highlighted now, in any application, in place of a text given</source>
        <translation>convertir el texto resaltado en ese momento, en cualquier aplicación, en lugar de un texto indicado</translation>
    </message>
    <message>
        <source>convert a text and save the event to the local calendar</source>
        <translation>convertir un texto y guardar el evento en el calendario local</translation>
    </message>
    <message>
        <source>Converts the text and saves the event to the calendar chosen in the settings, or the one
--calendar names, and says where it went. While calendar access has not been decided,
asks on the terminal. With &quot;-&quot; in place of the text, reads it from standard input.</source>
        <translation>Convierte el texto y guarda el evento en el calendario elegido en los ajustes, o en el que
indique --calendar, y dice dónde se guardó. Mientras no se haya decidido el acceso al
calendario, pregunta en el terminal. Con «-» en lugar del texto, lo lee de la entrada estándar.</translation>
    </message>
    <message>
        <source>allow calendar access without asking</source>
        <translation>permitir el acceso al calendario sin preguntar</translation>
    </message>
    <message>
        <source>save to this calendar: its name or id as &quot;plumcrest calendars&quot; lists it, or &quot;file&quot; for the calendar file</source>
        <translation>guardar en este calendario: su nombre o id tal como lo lista «plumcrest calendars», o «file» para el archivo de calendario</translation>
    </message>
    <message>
        <source>NAME|UID|file</source>
        <translation>NOMBRE|UID|file</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>the text to convert, or &quot;-&quot; for standard input</source>
        <translation>el texto que convertir, o «-» para la entrada estándar</translation>
    </message>
    <message>
        <source>TEXT...</source>
        <translation>TEXTO...</translation>
    </message>
    <message>
        <source>plumcrest %1: %2</source>
        <translation>plumcrest %1: %2</translation>
    </message>
    <message>
        <source>--selection converts the highlighted text and takes no text of its own.</source>
        <translation>--selection convierte el texto resaltado y no admite un texto propio.</translation>
    </message>
    <message>
        <source>no text given. Give the text as arguments, or &quot;-&quot; to read it from standard input.</source>
        <translation>no se indicó ningún texto. Indique el texto como argumentos, o «-» para leerlo de la entrada estándar.</translation>
    </message>
    <message>
        <source>the highlighted text is not valid UTF-8.</source>
        <translation>el texto resaltado no es UTF-8 válido.</translation>
    </message>
    <message>
        <source>the text on standard input is longer than %1 bytes, far longer than a backend converts.</source>
        <translation>el texto de la entrada estándar supera los %1 bytes, mucho más de lo que convierte un backend.</translation>
    </message>
    <message>
        <source>the text on standard input is not valid UTF-8. Convert it first, for example with iconv.</source>
        <translation>el texto de la entrada estándar no es UTF-8 válido. Conviértalo primero, por ejemplo con iconv.</translation>
    </message>
    <message>
        <source>the text is empty. Give the text of an event to convert.</source>
        <translation>el texto está vacío. Indique el texto de un evento que convertir.</translation>
    </message>
    <message>
        <source>plumcrest: %1</source>
        <translation>plumcrest: %1</translation>
    </message>
    <message>
        <source>the text is %1 characters long; the built-in backend converts at most %2. Shorten it, then try again.</source>
        <translation>el texto tiene %1 caracteres; el backend integrado convierte como máximo %2. Acórtelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Notice:      %1</source>
        <translation>Aviso:            %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Saved to “%1”</source>
        <translation>Guardado en «%1»</translation>
    </message>
    <message>
        <source>no text is highlighted. Highlight the text in any application, then run this command again, or give the text as arguments.</source>
        <translation>no hay texto resaltado. Resalte el texto en cualquier aplicación y vuelva a ejecutar este comando, o indique el texto como argumentos.</translation>
    </message>
</context>
<context>
    <name>DesktopCalendarStore</name>
    <message>
        <source>The calendar chosen in Settings is not available; the event was saved to %1.</source>
        <translation>El calendario elegido en Ajustes no está disponible; el evento se guardó en %1.</translation>
    </message>
</context>
<context>
    <name>EdsCalendars</name>
    <message>
        <source>the calendar service did not answer</source>
        <translation>el servicio de calendario no ha respondido</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>the calendar service did not answer within %1 seconds</source>
        <translation>el servicio de calendario no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>Cannot reach the calendars of Evolution Data Server: %1.</source>
        <translation>No se puede acceder a los calendarios de Evolution Data Server: %1.</translation>
    </message>
    <message>
        <source>The calendar “%1” cannot be opened: %2.</source>
        <translation>No se puede abrir el calendario «%1»: %2.</translation>
    </message>
    <message>
        <source>Evolution Data Server has no default calendar.</source>
        <translation>Evolution Data Server no tiene un calendario predeterminado.</translation>
    </message>
    <message>
        <source>The event cannot be written for the calendar.</source>
        <translation>El evento no se puede escribir para el calendario.</translation>
    </message>
    <message>
        <source>The calendar “%1” did not take the event&apos;s time zone: %2.</source>
        <translation>El calendario «%1» no aceptó la zona horaria del evento: %2.</translation>
    </message>
    <message>
        <source>The calendar chosen in Settings is no longer there; the event was saved to “%1”.</source>
        <translation>El calendario elegido en Ajustes ya no existe; el evento se guardó en «%1».</translation>
    </message>
    <message>
        <source>The calendar “%1” is read-only; choose another calendar in Settings.</source>
        <translation>El calendario «%1» es de solo lectura; elija otro calendario en Ajustes.</translation>
    </message>
    <message>
        <source>The calendar “%1” did not take the event: %2.</source>
        <translation>El calendario «%1» no aceptó el evento: %2.</translation>
    </message>
</context>
<context>
    <name>IcsCalendarStore</name>
    <message>
        <source>Calendar file (%1)</source>
        <translation>Archivo de calendario (%1)</translation>
    </message>
</context>
<context>
    <name>LinksCommand</name>
    <message>
        <source>print the calendar destinations of an event record read as JSON from standard input</source>
        <translation>mostrar los destinos de calendario de un registro de evento leído como JSON de la entrada estándar</translation>
    </message>
    <message>
        <source>Reads one event record from standard input (a JSON object with the string keys title,
description, location, startDate, endDate, startTime, endTime and timeZone) and prints its
destinations as a JSON array.</source>
        <translation>Lee un registro de evento de la entrada estándar (un objeto JSON con las claves de cadena title,
description, location, startDate, endDate, startTime, endTime y timeZone) y muestra sus
destinos como un array JSON.</translation>
    </message>
    <message>
        <source>plumcrest links: the input is larger than %1 bytes, not an event record.</source>
        <translation>plumcrest links: la entrada supera los %1 bytes, no es un registro de evento.</translation>
    </message>
    <message>
        <source>plumcrest links: the input is not an event record. %1</source>
        <translation>plumcrest links: la entrada no es un registro de evento. %1</translation>
    </message>
</context>
<context>
    <name>NetworkSession</name>
    <message>
        <source>The backend&apos;s answer is larger than %1, far more than a Plumcrest backend sends. Check the backend address.</source>
        <translation>La respuesta del backend supera %1, mucho más de lo que envía un backend de Plumcrest. Compruebe la dirección del backend.</translation>
    </message>
    <message numerus="yes">
        <source>The backend did not finish its answer within %n seconds. Try again in a moment.</source>
        <translation>
            <numerusform>El backend no terminó su respuesta en %n segundo. Vuelva a intentarlo en un momento.</numerusform>
            <numerusform>El backend no terminó su respuesta en %n segundos. Vuelva a intentarlo en un momento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backend did not answer for %n seconds. Check the network connection, then try again.</source>
        <translation>
            <numerusform>El backend no respondió durante %n segundo. Compruebe la conexión de red y vuelva a intentarlo.</numerusform>
            <numerusform>El backend no respondió durante %n segundos. Compruebe la conexión de red y vuelva a intentarlo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>Plumcrest has no private folder for its single-instance socket (%1). Set XDG_RUNTIME_DIR to a folder of yours with mode 0700.</source>
        <translation>Plumcrest no tiene una carpeta privada para el socket de su instancia única (%1). Establezca XDG_RUNTIME_DIR en una carpeta suya con modo 0700.</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours</source>
        <translation>%1 no es una carpeta suya</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set; Plumcrest uses the private folder %1 instead.</source>
        <translation>XDG_RUNTIME_DIR no está definida; Plumcrest usa en su lugar la carpeta privada %1.</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR (%1) is not an absolute path to a folder of yours with mode 0700 and room for a socket; Plumcrest uses the private folder %2 instead.</source>
        <translation>XDG_RUNTIME_DIR (%1) no es una ruta absoluta a una carpeta suya con modo 0700 y espacio para un socket; Plumcrest usa en su lugar la carpeta privada %2.</translation>
    </message>
    <message>
        <source>%1 is too long a path for a socket</source>
        <translation>%1 es una ruta demasiado larga para un socket</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>The application&apos;s location cannot be started at login: %1</source>
        <translation>No se puede iniciar la aplicación desde esta ubicación al iniciar sesión: %1</translation>
    </message>
    <message>
        <source>The autostart folder could not be created: %1</source>
        <translation>No se pudo crear la carpeta de inicio automático: %1</translation>
    </message>
</context>
<context>
    <name>plumcrest::AboutWindow</name>
    <message>
        <source>About Plumcrest</source>
        <translation>Acerca de Plumcrest</translation>
    </message>
</context>
<context>
    <name>plumcrest::AppSettingsStore</name>
    <message>
        <source>Starting at login could not be changed: %1</source>
        <translation>No se pudo cambiar el inicio al iniciar sesión: %1</translation>
    </message>
    <message>
        <source>Super+Shift+%1</source>
        <translation>Súper+Mayús+%1</translation>
    </message>
</context>
<context>
    <name>plumcrest::AppViewModel</name>
    <message>
        <source>Event saved to “%1”.</source>
        <translation>Evento guardado en «%1».</translation>
    </message>
    <message>
        <source>Save to %1</source>
        <translation>Guardar en %1</translation>
    </message>
</context>
<context>
    <name>plumcrest::CalendarConsentDialog</name>
    <message>
        <source>Plumcrest would like to add events to your calendar.</source>
        <translation>Plumcrest quiere añadir eventos a su calendario.</translation>
    </message>
    <message>
        <source>Events are written to %1, which calendar applications can subscribe to. Plumcrest never reads your calendars.</source>
        <translation>Los eventos se escriben en %1, al que las aplicaciones de calendario pueden suscribirse. Plumcrest nunca lee sus calendarios.</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>No permitir</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Events are added to your calendar “%1”. Plumcrest never reads your calendars.</source>
        <translation>Los eventos se añaden a su calendario «%1». Plumcrest nunca lee sus calendarios.</translation>
    </message>
</context>
<context>
    <name>plumcrest::HelpDiagnosticsModel</name>
    <message>
        <source>Calendar permission check completed.</source>
        <translation>Comprobación del permiso del calendario completada.</translation>
    </message>
</context>
<context>
    <name>plumcrest::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>plumcrest::QuickEventPanel</name>
    <message>
        <source>Quick Event</source>
        <translation>Evento rápido</translation>
    </message>
</context>
<context>
    <name>plumcrest::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>plumcrest::TrayIcon</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Report Bugs</source>
        <translation>&amp;Informar de errores</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Aj&amp;ustes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>plumcrest::UserText</name>
    <message>
        <source>No text was highlighted. Highlight the text again, or copy it, then press the shortcut.</source>
        <translation>No había texto resaltado. Resalte el texto de nuevo o cópielo y luego pulse el atajo.</translation>
    </message>
    <message>
        <source>The highlighted text could not be read. Highlight the text again, or copy it, then press the shortcut.</source>
        <translation>No se pudo leer el texto resaltado. Resalte el texto de nuevo o cópielo y luego pulse el atajo.</translation>
    </message>
    <message>
        <source>Plumcrest may not add events to your calendar. Use Ask Again to answer the question once more.</source>
        <translation>Plumcrest no puede añadir eventos a su calendario. Use «Volver a preguntar» para responder de nuevo a la pregunta.</translation>
    </message>
    <message>
        <source>The converted event is missing a valid start date.</source>
        <translation>Al evento convertido le falta una fecha de inicio válida.</translation>
    </message>
    <message>
        <source>The date could be read as day/month or month/day: check the form.</source>
        <translation>La fecha puede leerse como día/mes o mes/día: revise el formulario.</translation>
    </message>
    <message>
        <source>No date in the text: today is assumed.</source>
        <translation>No hay fecha en el texto: se supone hoy.</translation>
    </message>
    <message>
        <source>This date is in the past.</source>
        <translation>Esta fecha ya ha pasado.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Save to this computer&apos;s calendar</source>
        <translation>Guardar en el calendario de este equipo</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo Calendar</translation>
    </message>
    <message>
        <source>Open a prefilled browser draft</source>
        <translation>Abrir un borrador ya rellenado en el navegador</translation>
    </message>
    <message>
        <source>Not requested</source>
        <translation>No solicitado</translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>Denegado</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>The operation could not be completed.</source>
        <translation>No se pudo completar la operación.</translation>
    </message>
    <message>
        <source>This install is not registered with this server. Press the shortcut again to register anew.</source>
        <translation>Esta instalación no está registrada en este servidor. Pulse el atajo de nuevo para registrarla otra vez.</translation>
    </message>
    <message>
        <source>This server has no such function. Check that the backend address ends in /functions/v1.</source>
        <translation>Este servidor no tiene esa función. Compruebe que la dirección del backend termine en /functions/v1.</translation>
    </message>
    <message>
        <source>This function only accepts POST requests. Update the app, then try again.</source>
        <translation>Esta función solo acepta solicitudes POST. Actualice la aplicación y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The request must be JSON (Content-Type: application/json). Update the app, then try again.</source>
        <translation>La solicitud debe ser JSON (Content-Type: application/json). Actualice la aplicación y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The request is too large for this server. Select a shorter text and press the shortcut again.</source>
        <translation>La solicitud es demasiado grande para este servidor. Resalte un texto más corto y pulse el atajo de nuevo.</translation>
    </message>
    <message>
        <source>The request headers are too large for this server. Update the app, then try again.</source>
        <translation>Las cabeceras de la solicitud son demasiado grandes para este servidor. Actualice la aplicación y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The selected text is too long to convert. Select a shorter passage and press the shortcut again.</source>
        <translation>El texto resaltado es demasiado largo para convertirlo. Resalte un fragmento más corto y pulse el atajo de nuevo.</translation>
    </message>
    <message>
        <source>Too many requests in a short time. Wait a minute, then press the shortcut again.</source>
        <translation>Demasiadas solicitudes en poco tiempo. Espere un minuto y luego pulse el atajo de nuevo.</translation>
    </message>
    <message>
        <source>The server could not complete the request. Try again in a moment.</source>
        <translation>El servidor no pudo completar la solicitud. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>The server is busy for a moment. Press the shortcut again in a few seconds.</source>
        <translation>El servidor está ocupado en este momento. Pulse el atajo de nuevo dentro de unos segundos.</translation>
    </message>
    <message>
        <source>There is no text to convert. Highlight the text of an event, then press the shortcut again.</source>
        <translation>No hay texto que convertir. Resalte el texto de un evento y luego pulse el atajo de nuevo.</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::AboutView</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Plumcrest</source>
        <translation>Plumcrest</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Turns highlighted text into calendar events.</source>
        <translation>Convierte el texto resaltado en eventos de calendario.</translation>
    </message>
    <message>
        <source>Licensed under the Apache License, Version 2.0.</source>
        <translation>Con licencia Apache, versión 2.0.</translation>
    </message>
    <message>
        <source>Plumcrest uses these libraries, each under its own licence:</source>
        <translation>Plumcrest usa estas bibliotecas, cada una con su propia licencia:</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::CompactCalendarButton</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>GCal</source>
        <translation>GCal</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Yahoo</source>
        <translation>Yahoo</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::ContentView</name>
    <message>
        <source>Plumcrest</source>
        <translation>Plumcrest</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Listo cuando usted lo esté</translation>
    </message>
    <message>
        <source>Use the global shortcut to capture your current selection and open a prefilled event here.</source>
        <translation>Use el atajo global para capturar su selección actual y abrir aquí un evento ya rellenado.</translation>
    </message>
    <message>
        <source>Event Details</source>
        <translation>Detalles del evento</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Add To Calendar</source>
        <translation>Añadir al calendario</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Volver a preguntar</translation>
    </message>
    <message>
        <source>Highlight text anywhere, press %1, then confirm the event.</source>
        <translation>Resalte texto en cualquier lugar, pulse %1 y confirme el evento.</translation>
    </message>
    <message>
        <source>Capturing your selection</source>
        <translation>Capturando su selección</translation>
    </message>
    <message>
        <source>Reading the highlighted text from the active application.</source>
        <translation>Leyendo el texto resaltado de la aplicación activa.</translation>
    </message>
    <message>
        <source>Turning text into an event</source>
        <translation>Convirtiendo el texto en un evento</translation>
    </message>
    <message>
        <source>Reading the event and filling in its details.</source>
        <translation>Leyendo el evento y rellenando sus detalles.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::HelpView</name>
    <message>
        <source>Highlight any date or event text in any application.</source>
        <translation>Resalte cualquier texto con una fecha o un evento en cualquier aplicación.</translation>
    </message>
    <message>
        <source>Press your global shortcut to open the quick event panel.</source>
        <translation>Pulse su atajo global para abrir el panel de evento rápido.</translation>
    </message>
    <message>
        <source>Review the prefilled event details and adjust them if needed.</source>
        <translation>Revise los detalles del evento ya rellenados y ajústelos si es necesario.</translation>
    </message>
    <message>
        <source>Save to your calendar or open a draft in another calendar provider.</source>
        <translation>Guarde en su calendario o abra un borrador en otro proveedor de calendario.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>X11 applications only</source>
        <translation>Solo aplicaciones X11</translation>
    </message>
    <message>
        <source>Read when the panel opens</source>
        <translation>Se lee al abrir el panel</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>%1 opens the panel from any application.</source>
        <translation>%1 abre el panel desde cualquier aplicación.</translation>
    </message>
    <message>
        <source>%1 is bound through the desktop&apos;s shortcut settings.</source>
        <translation>%1 está asignado mediante los ajustes de atajos del escritorio.</translation>
    </message>
    <message>
        <source>This desktop gives the shortcut to no application: bind the command &quot;plumcrest capture&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Este escritorio no cede el atajo a ninguna aplicación: asigne el comando «plumcrest capture» a una tecla en los ajustes de teclado del escritorio.</translation>
    </message>
    <message>
        <source>Reading the selection</source>
        <translation>Lectura de la selección</translation>
    </message>
    <message>
        <source>How Plumcrest reads the text you highlight in other applications on this desktop.</source>
        <translation>Cómo lee Plumcrest el texto que resalta en otras aplicaciones de este escritorio.</translation>
    </message>
    <message>
        <source>Open Keyboard Settings</source>
        <translation>Abrir los ajustes de teclado</translation>
    </message>
    <message>
        <source>Keyboard settings</source>
        <translation>Ajustes de teclado</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Needed only when you choose Calendar, so the event can be saved to your calendar.</source>
        <translation>Solo es necesario si elige «Calendario», para poder guardar el evento en su calendario.</translation>
    </message>
    <message>
        <source>Calendar status</source>
        <translation>Estado del calendario</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID de la aplicación</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>How to use Plumcrest</source>
        <translation>Cómo usar Plumcrest</translation>
    </message>
    <message>
        <source>Verify / Request</source>
        <translation>Comprobar / Solicitar</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Volver a preguntar</translation>
    </message>
    <message>
        <source>Answer the calendar question again</source>
        <translation>Responder de nuevo a la pregunta del calendario</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Tip: You can change the shortcut and launch-at-login behavior from Settings in the tray icon&apos;s menu, or with the command &quot;plumcrest settings&quot;.</source>
        <translation>Consejo: puede cambiar el atajo y el inicio al iniciar sesión en Ajustes, desde el menú del icono de la bandeja del sistema, o con el comando «plumcrest settings».</translation>
    </message>
    <message>
        <source>Debug Status</source>
        <translation>Estado de depuración</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the calendar file&apos;s path</source>
        <translation>Copiar la ruta del archivo de calendario</translation>
    </message>
    <message>
        <source>Calendar file</source>
        <translation>Archivo de calendario</translation>
    </message>
    <message>
        <source>Where the desktop keeps no calendars of its own, events are saved to this file. To see them, add it as a calendar: in KOrganizer, Settings → Configure KOrganizer → Calendars → Add → Calendar in Local File; in Thunderbird, File → New → Calendar → On the Network, with the file&apos;s address (file:// followed by the path) as its location.</source>
        <translation>Donde el escritorio no tiene calendarios propios, los eventos se guardan en este archivo. Para verlos, añádalo como calendario: en KOrganizer, Preferencias → Configurar KOrganizer → Calendarios → Añadir → Calendario en archivo local; en Thunderbird, Archivo → Nuevo → Calendario → En la red, con la dirección del archivo (file:// seguido de la ruta) como ubicación.</translation>
    </message>
    <message>
        <source>New events go to “%1”.</source>
        <translation>Los eventos nuevos van a «%1».</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::ProgressSpinner</name>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::SettingsView</name>
    <message>
        <source>Launch at login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Choose how Plumcrest should behave in the background.</source>
        <translation>Elija cómo debe comportarse Plumcrest en segundo plano.</translation>
    </message>
    <message>
        <source>Shortcut key</source>
        <translation>Tecla de atajo</translation>
    </message>
    <message>
        <source>Current shortcut: %1</source>
        <translation>Atajo actual: %1</translation>
    </message>
    <message>
        <source>This desktop does not let applications take global shortcuts. To use %1, bind it to the command &quot;plumcrest capture&quot; in the keyboard shortcuts of your desktop&apos;s settings.</source>
        <translation>Este escritorio no permite que las aplicaciones tomen atajos globales. Para usar %1, asígnelo al comando «plumcrest capture» en los atajos de teclado de los ajustes de su escritorio.</translation>
    </message>
    <message>
        <source>Another application already uses %1. Choose another letter, or free the shortcut in that application.</source>
        <translation>Otra aplicación ya usa %1. Elija otra letra o libere el atajo en esa aplicación.</translation>
    </message>
    <message>
        <source>This desktop shows no tray icon, so Plumcrest keeps running in the background: press %1 to capture highlighted text, or run &quot;plumcrest settings&quot; to open this window again.</source>
        <translation>Este escritorio no muestra iconos en la bandeja del sistema, así que Plumcrest sigue en segundo plano: pulse %1 para capturar el texto resaltado o ejecute «plumcrest settings» para volver a abrir esta ventana.</translation>
    </message>
    <message>
        <source>Save events to</source>
        <translation>Guardar los eventos en</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>plumcrest::wayland::PortalGlobalShortcut</name>
    <message>
        <source>Turn the highlighted text into an event</source>
        <translation>Convertir el texto resaltado en un evento</translation>
    </message>
</context>
</TS>
