<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
    <name>plumcrest::CursorPopoverPanel</name>
    <message>
        <source>Quick Event</source>
        <translation>Evento rápido</translation>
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
    <name>plumcrest::HelpWindowController</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>plumcrest::KnownTexts</name>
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
        <source>No date or time found in the text: the event is set for today. Check the form.</source>
        <translation>No se encontró fecha ni hora en el texto: el evento queda para hoy. Revise el formulario.</translation>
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
</context>
<context>
    <name>plumcrest::SettingsWindowController</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>plumcrest::StatusItemController</name>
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
</TS>
