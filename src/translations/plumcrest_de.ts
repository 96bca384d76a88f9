<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>APIClient</name>
    <message>
        <source>Text conversion failed.</source>
        <translation>Die Umwandlung des Textes ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Unexpected response from the server.</source>
        <translation>Unerwartete Antwort vom Server.</translation>
    </message>
    <message>
        <source>Server request failed with status %1.</source>
        <translation>Die Anfrage an den Server ist mit Status %1 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is larger than %2 MiB; it was left unchanged.</source>
        <translation>%1 ist größer als %2 MiB; sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left unchanged.</source>
        <translation>%1 ist keine reguläre Datei; sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Die Verknüpfung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Too many levels of links at %1</source>
        <translation>Zu viele Ebenen von Verknüpfungen bei %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>Die Sperrdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file beside %1: %2</source>
        <translation>Neben %1 kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1: %2</source>
        <translation>Die Zugriffsrechte von %1 können nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>Cannot sync %1: %2</source>
        <translation>%1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
</context>
<context>
    <name>CalendarConsent</name>
    <message>
        <source>Plumcrest has not been allowed to add events to the calendar.</source>
        <translation>Plumcrest darf dem Kalender keine Termine hinzufügen.</translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>The calendar file %1 nests components more than %2 levels deep; it was left unchanged.</source>
        <translation>Die Kalenderdatei %1 verschachtelt Komponenten tiefer als %2 Ebenen; sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The time zone “%1” cannot be written to a calendar.</source>
        <translation>Die Zeitzone „%1“ kann nicht in einen Kalender geschrieben werden.</translation>
    </message>
    <message>
        <source>Unknown time zone “%1”.</source>
        <translation>Unbekannte Zeitzone „%1“.</translation>
    </message>
    <message>
        <source>The event has no valid date.</source>
        <translation>Der Termin hat kein gültiges Datum.</translation>
    </message>
    <message>
        <source>The event&apos;s date cannot be written to a calendar.</source>
        <translation>Das Datum des Termins kann nicht in einen Kalender geschrieben werden.</translation>
    </message>
    <message>
        <source>The calendar file %1 cannot be read as an iCalendar file; it was left unchanged.</source>
        <translation>Die Kalenderdatei %1 kann nicht als iCalendar-Datei gelesen werden; sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The event&apos;s text is not valid UTF-8.</source>
        <translation>Der Text des Termins ist kein gültiges UTF-8.</translation>
    </message>
</context>
<context>
    <name>CalendarsCommand</name>
    <message>
        <source>list the calendars that add can save to</source>
        <translation>die Kalender auflisten, in denen add speichern kann</translation>
    </message>
    <message>
        <source>Lists the calendars events can be saved to, one a line: the default marked with &quot;*&quot;, the
name, the account and, in brackets, what &quot;add --calendar&quot; takes. The calendar file comes
last, with its path.</source>
        <translation>Listet die Kalender, in denen Termine gespeichert werden können, einen je Zeile: der
Standardkalender mit „*“ markiert, der Name, das Konto und in eckigen Klammern, was
„add --calendar“ annimmt. Die Kalenderdatei steht zuletzt, mit ihrem Pfad.</translation>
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
        <translation>plumcrest add: Kein Kalender heißt „%1“. Die Kalender sind:</translation>
    </message>
    <message numerus="yes">
        <source>plumcrest add: %n calendars are called “%1”; give the one you mean by what is in brackets:</source>
        <translation>
            <numerusform>plumcrest add: %n Kalender heißt „%1“; geben Sie den gemeinten mit dem an, was in eckigen Klammern steht:</numerusform>
            <numerusform>plumcrest add: %n Kalender heißen „%1“; geben Sie den gemeinten mit dem an, was in eckigen Klammern steht:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>capture the current selection in the running tray app, as the shortcut does</source>
        <translation>die aktuelle Auswahl in der laufenden Anwendung im Benachrichtigungsfeld übernehmen, wie es das Tastenkürzel tut</translation>
    </message>
    <message>
        <source>Asks the running tray app to capture the current selection, as the shortcut does; bind
it to a shortcut of the desktop where the app&apos;s own shortcut does not work.</source>
        <translation>Bittet die laufende Anwendung im Benachrichtigungsfeld, die aktuelle Auswahl zu übernehmen,
wie es das Tastenkürzel tut; belegen Sie damit ein Tastenkürzel der Arbeitsumgebung, wo das
eigene Tastenkürzel der Anwendung nicht funktioniert.</translation>
    </message>
    <message>
        <source>open the settings window of the running tray app, starting it if needed</source>
        <translation>das Einstellungsfenster der laufenden Anwendung im Benachrichtigungsfeld öffnen und sie bei Bedarf starten</translation>
    </message>
    <message>
        <source>Opens the settings window of the running tray app, starting the app if needed.</source>
        <translation>Öffnet das Einstellungsfenster der laufenden Anwendung im Benachrichtigungsfeld und startet
die Anwendung bei Bedarf.</translation>
    </message>
    <message>
        <source>open the help window of the running tray app, starting it if needed</source>
        <translation>das Hilfefenster der laufenden Anwendung im Benachrichtigungsfeld öffnen und sie bei Bedarf starten</translation>
    </message>
    <message>
        <source>Opens the help window of the running tray app, starting the app if needed.</source>
        <translation>Öffnet das Hilfefenster der laufenden Anwendung im Benachrichtigungsfeld und startet die
Anwendung bei Bedarf.</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <translation>Versionsinformation ausgeben und beenden</translation>
    </message>
    <message>
        <source>plumcrest: argument %1 is not valid UTF-8 text.</source>
        <translation>plumcrest: Argument %1 ist kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <source>plumcrest %1: %2 Run &quot;plumcrest %1 --help&quot; for its usage.</source>
        <translation>plumcrest %1: %2 „plumcrest %1 --help“ zeigt die Verwendung.</translation>
    </message>
    <message>
        <source>plumcrest %1: unexpected argument &quot;%2&quot;. Run &quot;plumcrest %1 --help&quot; for its usage.</source>
        <translation>plumcrest %1: unerwartetes Argument „%2“. „plumcrest %1 --help“ zeigt die Verwendung.</translation>
    </message>
    <message>
        <source>plumcrest: %1 See plumcrest --help.</source>
        <translation>plumcrest: %1 Siehe plumcrest --help.</translation>
    </message>
    <message>
        <source>plumcrest: unknown subcommand &quot;%1&quot;. See plumcrest --help.</source>
        <translation>plumcrest: unbekannter Unterbefehl „%1“. Siehe plumcrest --help.</translation>
    </message>
    <message>
        <source>plumcrest: nothing to do. See plumcrest --help.</source>
        <translation>plumcrest: nichts zu tun. Siehe plumcrest --help.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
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
        <translation>Aufruf: plumcrest [OPTION]
  oder: plumcrest UNTERBEFEHL [OPTION]... [ARGUMENT]...
Macht aus markiertem Text Kalendertermine. Ohne Unterbefehl startet die Anwendung im
Benachrichtigungsfeld: Markieren Sie irgendwo Text und drücken Sie Super+Umschalt+E.

Unterbefehle:
%1„plumcrest UNTERBEFEHL --help“ zeigt die Optionen und Argumente eines Unterbefehls.

Optionen:
%2
Umgebung:
  PLUMCREST_BACKEND_URL  „embedded“ (das eingebaute Backend, die Voreinstellung) oder
                         https://HOST[:PORT]/functions/v1 eines plumcrest-server
  PLUMCREST_CA_BUNDLE    PEM-Datei mit zusätzlichen vertrauenswürdigen Zertifizierungsstellen
  XDG_CONFIG_HOME        die Einstellungen (plumcrest/plumcrest.ini)
  XDG_STATE_HOME         der Installationsschlüssel und die Zähler (plumcrest/state.ini)
  XDG_DATA_HOME          die Kalenderdatei und die Daten des eingebauten Backends
  XDG_CONFIG_DIRS        wo die plumcrest/plumcrest.conf eines Teams backend_url setzen kann
  XDG_RUNTIME_DIR        wo die laufende Anwendung im Benachrichtigungsfeld lauscht

Rückgabewert:
  0  erledigt
  1  ungültige Eingabe oder Verwendung, oder die Ausgabe konnte nicht geschrieben werden
  2  die Daten des Termins sind unbrauchbar
  3  das Backend ist gescheitert
  4  der Zugriff auf den Kalender wurde verweigert
</translation>
    </message>
    <message>
        <source>plumcrest: cannot write the output (%1).</source>
        <translation>plumcrest: Die Ausgabe kann nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>plumcrest: cannot write the output.</source>
        <translation>plumcrest: Die Ausgabe kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>plumcrest add: the event was saved (%1), but the output cannot be written. Do not add it again.</source>
        <translation>plumcrest add: Der Termin wurde gespeichert (%1), aber die Ausgabe kann nicht geschrieben werden. Fügen Sie ihn nicht noch einmal hinzu.</translation>
    </message>
    <message>
        <source>Calendar access has not been decided and there is no terminal to ask on. Run again with --yes to allow Plumcrest to add events to %1.</source>
        <translation>Über den Kalenderzugriff ist noch nicht entschieden, und es gibt kein Terminal, um zu fragen. Führen Sie den Befehl mit --yes erneut aus, um Plumcrest zu erlauben, Termine zu %1 hinzuzufügen.</translation>
    </message>
    <message>
        <source>Allow Plumcrest to add events to your calendar (%1)? [y/N] </source>
        <translation>Plumcrest erlauben, Ihrem Kalender (%1) Termine hinzuzufügen? [y/N] </translation>
    </message>
    <message>
        <source>the application holding the highlighted text did not hand it over. Try again, or give the text as arguments.</source>
        <translation>Die Anwendung mit dem markierten Text hat ihn nicht herausgegeben. Versuchen Sie es erneut, oder geben Sie den Text als Argumente an.</translation>
    </message>
    <message>
        <source>the highlighted text cannot be read here: this session offers other programs no way to read it (on GNOME only the window with the focus can). Press the Plumcrest shortcut instead, or give the text as arguments.</source>
        <translation>Der markierte Text kann hier nicht gelesen werden: Diese Sitzung bietet anderen Programmen keinen Weg, ihn zu lesen (unter GNOME kann das nur das Fenster mit dem Fokus). Drücken Sie stattdessen das Plumcrest-Tastenkürzel, oder geben Sie den Text als Argumente an.</translation>
    </message>
    <message>
        <source>Title:       %1</source>
        <translation>Titel:       %1</translation>
    </message>
    <message>
        <source>Location:    %1</source>
        <translation>Ort:         %1</translation>
    </message>
    <message>
        <source>Start date:  %1</source>
        <translation>Startdatum:  %1</translation>
    </message>
    <message>
        <source>Start time:  %1</source>
        <translation>Startzeit:   %1</translation>
    </message>
    <message>
        <source>End date:    %1</source>
        <translation>Enddatum:    %1</translation>
    </message>
    <message>
        <source>End time:    %1</source>
        <translation>Endzeit:     %1</translation>
    </message>
    <message>
        <source>Time zone:   %1</source>
        <translation>Zeitzone:    %1</translation>
    </message>
    <message>
        <source>Destinations:</source>
        <translation>Ziele:</translation>
    </message>
    <message>
        <source>  %1: %2</source>
        <translation>  %1: %2</translation>
    </message>
    <message>
        <source>convert a text into an event and print it with its calendar destinations</source>
        <translation>einen Text in einen Termin umwandeln und ihn mit seinen Kalenderzielen ausgeben</translation>
    </message>
    <message>
        <source>Converts the text into an event through the configured backend and prints the event, the
backend&apos;s notice and the calendar destinations. With &quot;-&quot; in place of the text, reads it
from standard input; with --selection, converts the text highlighted now.</source>
        <translation>Wandelt den Text über das eingestellte Backend in einen Termin um und gibt den Termin, den
Hinweis des Backends und die Kalenderziele aus. Mit „-“ anstelle des Textes wird er von der
Standardeingabe gelesen; mit --selection wird der gerade markierte Text umgewandelt.</translation>
    </message>
    <message>
        <source>print the answer and the destinations as one JSON object</source>
        <translation>die Antwort und die Ziele als ein JSON-Objekt ausgeben</translation>
    </message>
    <message>
        <source>convert the text highlighted now, in any application, in place of a text given</source>
        <translation>statt eines angegebenen Textes den gerade markierten Text umwandeln, in einer beliebigen Anwendung</translation>
    </message>
    <message>
        <source>convert a text and save the event to the local calendar</source>
        <translation>einen Text umwandeln und den Termin im lokalen Kalender speichern</translation>
    </message>
    <message>
        <source>Converts the text and saves the event to the calendar chosen in the settings, or the one
--calendar names, and says where it went. While calendar access has not been decided,
asks on the terminal. With &quot;-&quot; in place of the text, reads it from standard input.</source>
        <translation>Wandelt den Text um, speichert den Termin in dem in den Einstellungen gewählten Kalender oder
in dem, den --calendar nennt, und sagt, wohin er ging. Solange über den Kalenderzugriff nicht
entschieden ist, wird im Terminal gefragt. Mit „-“ anstelle des Textes wird er von der
Standardeingabe gelesen.</translation>
    </message>
    <message>
        <source>allow calendar access without asking</source>
        <translation>den Kalenderzugriff ohne Nachfrage erlauben</translation>
    </message>
    <message>
        <source>save to this calendar: its name or id as &quot;plumcrest calendars&quot; lists it, or &quot;file&quot; for the calendar file</source>
        <translation>in diesem Kalender speichern: sein Name oder seine ID, wie „plumcrest calendars“ sie auflistet, oder „file“ für die Kalenderdatei</translation>
    </message>
    <message>
        <source>NAME|UID|file</source>
        <translation>NAME|UID|file</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>the text to convert, or &quot;-&quot; for standard input</source>
        <translation>der umzuwandelnde Text, oder „-“ für die Standardeingabe</translation>
    </message>
    <message>
        <source>TEXT...</source>
        <translation>TEXT...</translation>
    </message>
    <message>
        <source>plumcrest %1: %2</source>
        <translation>plumcrest %1: %2</translation>
    </message>
    <message>
        <source>--selection converts the highlighted text and takes no text of its own.</source>
        <translation>--selection wandelt den markierten Text um und nimmt keinen eigenen Text an.</translation>
    </message>
    <message>
        <source>no text given. Give the text as arguments, or &quot;-&quot; to read it from standard input.</source>
        <translation>kein Text angegeben. Geben Sie den Text als Argumente an, oder „-“, um ihn von der Standardeingabe zu lesen.</translation>
    </message>
    <message>
        <source>the highlighted text is not valid UTF-8.</source>
        <translation>Der markierte Text ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>the text on standard input is longer than %1 bytes, far longer than a backend converts.</source>
        <translation>Der Text auf der Standardeingabe ist länger als %1 Bytes, weit länger, als ein Backend umwandelt.</translation>
    </message>
    <message>
        <source>the text on standard input is not valid UTF-8. Convert it first, for example with iconv.</source>
        <translation>Der Text auf der Standardeingabe ist kein gültiges UTF-8. Wandeln Sie ihn zuerst um, zum Beispiel mit iconv.</translation>
    </message>
    <message>
        <source>the text is empty. Give the text of an event to convert.</source>
        <translation>Der Text ist leer. Geben Sie den Text eines Termins zum Umwandeln an.</translation>
    </message>
    <message>
        <source>plumcrest: %1</source>
        <translation>plumcrest: %1</translation>
    </message>
    <message>
        <source>the text is %1 characters long; the built-in backend converts at most %2. Shorten it, then try again.</source>
        <translation>Der Text ist %1 Zeichen lang; das eingebaute Backend wandelt höchstens %2 um. Kürzen Sie ihn und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Notice:      %1</source>
        <translation>Hinweis:     %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Saved to “%1”</source>
        <translation>Gespeichert in „%1“</translation>
    </message>
    <message>
        <source>no text is highlighted. Highlight the text in any application, then run this command again, or give the text as arguments.</source>
        <translation>Es ist kein Text markiert. Markieren Sie den Text in einer beliebigen Anwendung und führen Sie diesen Befehl dann erneut aus, oder geben Sie den Text als Argumente an.</translation>
    </message>
</context>
<context>
    <name>DesktopCalendarStore</name>
    <message>
        <source>The calendar chosen in Settings is not available; the event was saved to %1.</source>
        <translation>Der in den Einstellungen gewählte Kalender ist nicht verfügbar; der Termin wurde in %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>EdsCalendars</name>
    <message>
        <source>the calendar service did not answer</source>
        <translation>der Kalenderdienst hat nicht geantwortet</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>the calendar service did not answer within %1 seconds</source>
        <translation>der Kalenderdienst hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>Cannot reach the calendars of Evolution Data Server: %1.</source>
        <translation>Die Kalender von Evolution Data Server sind nicht erreichbar: %1.</translation>
    </message>
    <message>
        <source>The calendar “%1” cannot be opened: %2.</source>
        <translation>Der Kalender „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Evolution Data Server has no default calendar.</source>
        <translation>Evolution Data Server hat keinen Standardkalender.</translation>
    </message>
    <message>
        <source>The event cannot be written for the calendar.</source>
        <translation>Der Termin kann nicht für den Kalender geschrieben werden.</translation>
    </message>
    <message>
        <source>The calendar “%1” did not take the event&apos;s time zone: %2.</source>
        <translation>Der Kalender „%1“ hat die Zeitzone des Termins nicht angenommen: %2.</translation>
    </message>
    <message>
        <source>The calendar chosen in Settings is no longer there; the event was saved to “%1”.</source>
        <translation>Der in den Einstellungen gewählte Kalender existiert nicht mehr; der Termin wurde in „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The calendar “%1” is read-only; choose another calendar in Settings.</source>
        <translation>Der Kalender „%1“ ist schreibgeschützt; wählen Sie in den Einstellungen einen anderen Kalender.</translation>
    </message>
    <message>
        <source>The calendar “%1” did not take the event: %2.</source>
        <translation>Der Kalender „%1“ hat den Termin nicht angenommen: %2.</translation>
    </message>
</context>
<context>
    <name>IcsCalendarStore</name>
    <message>
        <source>Calendar file (%1)</source>
        <translation>Kalenderdatei (%1)</translation>
    </message>
</context>
<context>
    <name>LinksCommand</name>
    <message>
        <source>print the calendar destinations of an event record read as JSON from standard input</source>
        <translation>die Kalenderziele eines Terminsatzes ausgeben, der als JSON von der Standardeingabe gelesen wird</translation>
    </message>
    <message>
        <source>Reads one event record from standard input (a JSON object with the string keys title,
description, location, startDate, endDate, startTime, endTime and timeZone) and prints its
destinations as a JSON array.</source>
        <translation>Liest einen Terminsatz von der Standardeingabe (ein JSON-Objekt mit den Zeichenketten-Schlüsseln
title, description, location, startDate, endDate, startTime, endTime und timeZone) und gibt
seine Ziele als JSON-Array aus.</translation>
    </message>
    <message>
        <source>plumcrest links: the input is larger than %1 bytes, not an event record.</source>
        <translation>plumcrest links: Die Eingabe ist größer als %1 Bytes und kein Terminsatz.</translation>
    </message>
    <message>
        <source>plumcrest links: the input is not an event record. %1</source>
        <translation>plumcrest links: Die Eingabe ist kein Terminsatz. %1</translation>
    </message>
</context>
<context>
    <name>NetworkSession</name>
    <message>
        <source>The backend&apos;s answer is larger than %1, far more than a Plumcrest backend sends. Check the backend address.</source>
        <translation>Die Antwort des Backends ist größer als %1, weit mehr, als ein Plumcrest-Backend sendet. Prüfen Sie die Adresse des Backends.</translation>
    </message>
    <message numerus="yes">
        <source>The backend did not finish its answer within %n seconds. Try again in a moment.</source>
        <translation>
            <numerusform>Das Backend hat seine Antwort nicht innerhalb von %n Sekunde beendet. Versuchen Sie es gleich noch einmal.</numerusform>
            <numerusform>Das Backend hat seine Antwort nicht innerhalb von %n Sekunden beendet. Versuchen Sie es gleich noch einmal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backend did not answer for %n seconds. Check the network connection, then try again.</source>
        <translation>
            <numerusform>Das Backend hat %n Sekunde lang nicht geantwortet. Prüfen Sie die Netzwerkverbindung und versuchen Sie es dann erneut.</numerusform>
            <numerusform>Das Backend hat %n Sekunden lang nicht geantwortet. Prüfen Sie die Netzwerkverbindung und versuchen Sie es dann erneut.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>Plumcrest has no private folder for its single-instance socket (%1). Set XDG_RUNTIME_DIR to a folder of yours with mode 0700.</source>
        <translation>Plumcrest hat keinen privaten Ordner für den Socket, über den es als einzige Instanz läuft (%1). Setzen Sie XDG_RUNTIME_DIR auf einen Ordner, der Ihnen gehört, mit Modus 0700.</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours</source>
        <translation>%1 ist kein Ordner, der Ihnen gehört</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set; Plumcrest uses the private folder %1 instead.</source>
        <translation>XDG_RUNTIME_DIR ist nicht gesetzt; Plumcrest verwendet stattdessen den privaten Ordner %1.</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR (%1) is not an absolute path to a folder of yours with mode 0700 and room for a socket; Plumcrest uses the private folder %2 instead.</source>
        <translation>XDG_RUNTIME_DIR (%1) ist kein absoluter Pfad zu einem Ordner, der Ihnen gehört, mit Modus 0700 und Platz für einen Socket; Plumcrest verwendet stattdessen den privaten Ordner %2.</translation>
    </message>
    <message>
        <source>%1 is too long a path for a socket</source>
        <translation>%1 ist ein zu langer Pfad für einen Socket</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>The application&apos;s location cannot be started at login: %1</source>
        <translation>Das Programm kann von diesem Ort aus nicht bei der Anmeldung gestartet werden: %1</translation>
    </message>
    <message>
        <source>The autostart folder could not be created: %1</source>
        <translation>Der Autostart-Ordner konnte nicht angelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>plumcrest::AboutWindow</name>
    <message>
        <source>About Plumcrest</source>
        <translation>Über Plumcrest</translation>
    </message>
</context>
<context>
    <name>plumcrest::AppSettingsStore</name>
    <message>
        <source>Starting at login could not be changed: %1</source>
        <translation>Der Start bei der Anmeldung konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>Super+Shift+%1</source>
        <translation>Super+Umschalt+%1</translation>
    </message>
</context>
<context>
    <name>plumcrest::AppViewModel</name>
    <message>
        <source>Event saved to “%1”.</source>
        <translation>Termin in „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Save to %1</source>
        <translation>In %1 speichern</translation>
    </message>
</context>
<context>
    <name>plumcrest::CalendarConsentDialog</name>
    <message>
        <source>Plumcrest would like to add events to your calendar.</source>
        <translation>Plumcrest möchte Ihrem Kalender Termine hinzufügen.</translation>
    </message>
    <message>
        <source>Events are written to %1, which calendar applications can subscribe to. Plumcrest never reads your calendars.</source>
        <translation>Termine werden in %1 geschrieben, das Kalenderprogramme abonnieren können. Plumcrest liest Ihre Kalender nie.</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Nicht erlauben</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Events are added to your calendar “%1”. Plumcrest never reads your calendars.</source>
        <translation>Termine werden Ihrem Kalender „%1“ hinzugefügt. Plumcrest liest Ihre Kalender nie.</translation>
    </message>
</context>
<context>
    <name>plumcrest::HelpDiagnosticsModel</name>
    <message>
        <source>Calendar permission check completed.</source>
        <translation>Prüfung der Kalenderberechtigung abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>plumcrest::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>plumcrest::QuickEventPanel</name>
    <message>
        <source>Quick Event</source>
        <translation>Schnelltermin</translation>
    </message>
</context>
<context>
    <name>plumcrest::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>plumcrest::TrayIcon</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Report Bugs</source>
        <translation>&amp;Fehler melden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>plumcrest::UserText</name>
    <message>
        <source>No text was highlighted. Highlight the text again, or copy it, then press the shortcut.</source>
        <translation>Es war kein Text markiert. Markieren Sie den Text erneut oder kopieren Sie ihn und drücken Sie dann das Tastenkürzel.</translation>
    </message>
    <message>
        <source>The highlighted text could not be read. Highlight the text again, or copy it, then press the shortcut.</source>
        <translation>Der markierte Text konnte nicht gelesen werden. Markieren Sie den Text erneut oder kopieren Sie ihn und drücken Sie dann das Tastenkürzel.</translation>
    </message>
    <message>
        <source>Plumcrest may not add events to your calendar. Use Ask Again to answer the question once more.</source>
        <translation>Plumcrest darf Ihrem Kalender keine Termine hinzufügen. Mit „Erneut fragen“ beantworten Sie die Frage noch einmal.</translation>
    </message>
    <message>
        <source>The converted event is missing a valid start date.</source>
        <translation>Dem umgewandelten Termin fehlt ein gültiges Startdatum.</translation>
    </message>
    <message>
        <source>The date could be read as day/month or month/day: check the form.</source>
        <translation>Das Datum lässt sich als Tag/Monat oder Monat/Tag lesen: Prüfen Sie das Formular.</translation>
    </message>
    <message>
        <source>No date in the text: today is assumed.</source>
        <translation>Kein Datum im Text: Es wird heute angenommen.</translation>
    </message>
    <message>
        <source>This date is in the past.</source>
        <translation>Dieses Datum liegt in der Vergangenheit.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Save to this computer&apos;s calendar</source>
        <translation>Im Kalender dieses Computers speichern</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Kalender</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo Kalender</translation>
    </message>
    <message>
        <source>Open a prefilled browser draft</source>
        <translation>Einen vorausgefüllten Entwurf im Browser öffnen</translation>
    </message>
    <message>
        <source>Not requested</source>
        <translation>Nicht angefragt</translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>Verweigert</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>This install is not registered with this server. Press the shortcut again to register anew.</source>
        <translation>Diese Installation ist bei diesem Server nicht registriert. Drücken Sie das Tastenkürzel erneut, um sie neu zu registrieren.</translation>
    </message>
    <message>
        <source>This server has no such function. Check that the backend address ends in /functions/v1.</source>
        <translation>Dieser Server hat keine solche Funktion. Prüfen Sie, ob die Adresse des Backends auf /functions/v1 endet.</translation>
    </message>
    <message>
        <source>This function only accepts POST requests. Update the app, then try again.</source>
        <translation>Diese Funktion nimmt nur POST-Anfragen an. Aktualisieren Sie die App und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The request must be JSON (Content-Type: application/json). Update the app, then try again.</source>
        <translation>Die Anfrage muss JSON sein (Content-Type: application/json). Aktualisieren Sie die App und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The request is too large for this server. Select a shorter text and press the shortcut again.</source>
        <translation>Die Anfrage ist für diesen Server zu groß. Markieren Sie einen kürzeren Text und drücken Sie das Tastenkürzel erneut.</translation>
    </message>
    <message>
        <source>The request headers are too large for this server. Update the app, then try again.</source>
        <translation>Die Kopfzeilen der Anfrage sind für diesen Server zu groß. Aktualisieren Sie die App und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The selected text is too long to convert. Select a shorter passage and press the shortcut again.</source>
        <translation>Der markierte Text ist zu lang für die Umwandlung. Markieren Sie einen kürzeren Abschnitt und drücken Sie das Tastenkürzel erneut.</translation>
    </message>
    <message>
        <source>Too many requests in a short time. Wait a minute, then press the shortcut again.</source>
        <translation>Zu viele Anfragen in kurzer Zeit. Warten Sie eine Minute und drücken Sie dann das Tastenkürzel erneut.</translation>
    </message>
    <message>
        <source>The server could not complete the request. Try again in a moment.</source>
        <translation>Der Server konnte die Anfrage nicht abschließen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The server is busy for a moment. Press the shortcut again in a few seconds.</source>
        <translation>Der Server ist gerade ausgelastet. Drücken Sie das Tastenkürzel in ein paar Sekunden erneut.</translation>
    </message>
    <message>
        <source>There is no text to convert. Highlight the text of an event, then press the shortcut again.</source>
        <translation>Es gibt keinen Text zum Umwandeln. Markieren Sie den Text eines Termins und drücken Sie dann das Tastenkürzel erneut.</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::AboutView</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Plumcrest</source>
        <translation>Plumcrest</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Turns highlighted text into calendar events.</source>
        <translation>Macht aus markiertem Text Kalendertermine.</translation>
    </message>
    <message>
        <source>Licensed under the Apache License, Version 2.0.</source>
        <translation>Lizenziert unter der Apache License, Version 2.0.</translation>
    </message>
    <message>
        <source>Plumcrest uses these libraries, each under its own licence:</source>
        <translation>Plumcrest verwendet diese Bibliotheken, jede unter ihrer eigenen Lizenz:</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::CompactCalendarButton</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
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
        <translation>Bereit, wenn Sie es sind</translation>
    </message>
    <message>
        <source>Use the global shortcut to capture your current selection and open a prefilled event here.</source>
        <translation>Mit dem globalen Tastenkürzel übernehmen Sie die aktuelle Auswahl und öffnen hier einen vorausgefüllten Termin.</translation>
    </message>
    <message>
        <source>Event Details</source>
        <translation>Termindetails</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Add To Calendar</source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Erneut fragen</translation>
    </message>
    <message>
        <source>Highlight text anywhere, press %1, then confirm the event.</source>
        <translation>Markieren Sie irgendwo Text, drücken Sie %1 und bestätigen Sie den Termin.</translation>
    </message>
    <message>
        <source>Capturing your selection</source>
        <translation>Auswahl wird übernommen</translation>
    </message>
    <message>
        <source>Reading the highlighted text from the active application.</source>
        <translation>Der markierte Text wird aus der aktiven Anwendung gelesen.</translation>
    </message>
    <message>
        <source>Turning text into an event</source>
        <translation>Aus dem Text wird ein Termin</translation>
    </message>
    <message>
        <source>Reading the event and filling in its details.</source>
        <translation>Der Termin wird gelesen und seine Details werden ausgefüllt.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::HelpView</name>
    <message>
        <source>Highlight any date or event text in any application.</source>
        <translation>Markieren Sie in einer beliebigen Anwendung einen Text mit Datum oder Termin.</translation>
    </message>
    <message>
        <source>Press your global shortcut to open the quick event panel.</source>
        <translation>Drücken Sie Ihr globales Tastenkürzel, um das Schnelltermin-Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>Review the prefilled event details and adjust them if needed.</source>
        <translation>Prüfen Sie die vorausgefüllten Termindetails und passen Sie sie bei Bedarf an.</translation>
    </message>
    <message>
        <source>Save to your calendar or open a draft in another calendar provider.</source>
        <translation>Speichern Sie in Ihrem Kalender oder öffnen Sie einen Entwurf bei einem anderen Kalenderanbieter.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>X11 applications only</source>
        <translation>Nur X11-Anwendungen</translation>
    </message>
    <message>
        <source>Read when the panel opens</source>
        <translation>Beim Öffnen des Fensters gelesen</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 opens the panel from any application.</source>
        <translation>%1 öffnet das Fenster aus jeder Anwendung.</translation>
    </message>
    <message>
        <source>%1 is bound through the desktop&apos;s shortcut settings.</source>
        <translation>%1 ist über die Tastenkürzel-Einstellungen der Arbeitsumgebung belegt.</translation>
    </message>
    <message>
        <source>This desktop gives the shortcut to no application: bind the command &quot;plumcrest capture&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Diese Arbeitsumgebung überlässt das Tastenkürzel keiner Anwendung: Belegen Sie in den Tastatureinstellungen der Arbeitsumgebung eine Taste mit dem Befehl „plumcrest capture“.</translation>
    </message>
    <message>
        <source>Reading the selection</source>
        <translation>Auswahl lesen</translation>
    </message>
    <message>
        <source>How Plumcrest reads the text you highlight in other applications on this desktop.</source>
        <translation>Wie Plumcrest auf dieser Arbeitsumgebung den Text liest, den Sie in anderen Anwendungen markieren.</translation>
    </message>
    <message>
        <source>Open Keyboard Settings</source>
        <translation>Tastatureinstellungen öffnen</translation>
    </message>
    <message>
        <source>Keyboard settings</source>
        <translation>Tastatureinstellungen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Needed only when you choose Calendar, so the event can be saved to your calendar.</source>
        <translation>Nur nötig, wenn Sie „Kalender“ wählen, damit der Termin in Ihrem Kalender gespeichert werden kann.</translation>
    </message>
    <message>
        <source>Calendar status</source>
        <translation>Kalenderstatus</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>Anwendungskennung</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>How to use Plumcrest</source>
        <translation>So verwenden Sie Plumcrest</translation>
    </message>
    <message>
        <source>Verify / Request</source>
        <translation>Prüfen / Anfragen</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Erneut fragen</translation>
    </message>
    <message>
        <source>Answer the calendar question again</source>
        <translation>Die Kalenderfrage erneut beantworten</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Tip: You can change the shortcut and launch-at-login behavior from Settings in the tray icon&apos;s menu, or with the command &quot;plumcrest settings&quot;.</source>
        <translation>Tipp: Tastenkürzel und Start bei der Anmeldung ändern Sie unter „Einstellungen“ im Menü des Symbols im Benachrichtigungsfeld oder mit dem Befehl „plumcrest settings“.</translation>
    </message>
    <message>
        <source>Debug Status</source>
        <translation>Diagnosestatus</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the calendar file&apos;s path</source>
        <translation>Pfad der Kalenderdatei kopieren</translation>
    </message>
    <message>
        <source>Calendar file</source>
        <translation>Kalenderdatei</translation>
    </message>
    <message>
        <source>Where the desktop keeps no calendars of its own, events are saved to this file. To see them, add it as a calendar: in KOrganizer, Settings → Configure KOrganizer → Calendars → Add → Calendar in Local File; in Thunderbird, File → New → Calendar → On the Network, with the file&apos;s address (file:// followed by the path) as its location.</source>
        <translation>Wo die Arbeitsumgebung keine eigenen Kalender führt, werden Termine in dieser Datei gespeichert. Um sie zu sehen, fügen Sie die Datei als Kalender hinzu: in KOrganizer unter Einstellungen → KOrganizer einrichten → Kalender → Hinzufügen → Kalender in lokaler Datei; in Thunderbird unter Datei → Neu → Kalender → Im Netzwerk, mit der Adresse der Datei (file:// gefolgt vom Pfad) als Ort.</translation>
    </message>
    <message>
        <source>New events go to “%1”.</source>
        <translation>Neue Termine kommen in „%1“.</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::ProgressSpinner</name>
    <message>
        <source>In progress</source>
        <translation>In Arbeit</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::SettingsView</name>
    <message>
        <source>Launch at login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Choose how Plumcrest should behave in the background.</source>
        <translation>Legen Sie fest, wie sich Plumcrest im Hintergrund verhalten soll.</translation>
    </message>
    <message>
        <source>Shortcut key</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Current shortcut: %1</source>
        <translation>Aktuelles Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>This desktop does not let applications take global shortcuts. To use %1, bind it to the command &quot;plumcrest capture&quot; in the keyboard shortcuts of your desktop&apos;s settings.</source>
        <translation>Diese Arbeitsumgebung lässt Anwendungen keine globalen Tastenkürzel belegen. Um %1 zu verwenden, weisen Sie es in den Tastenkürzel-Einstellungen Ihrer Arbeitsumgebung dem Befehl „plumcrest capture“ zu.</translation>
    </message>
    <message>
        <source>Another application already uses %1. Choose another letter, or free the shortcut in that application.</source>
        <translation>Eine andere Anwendung verwendet bereits %1. Wählen Sie einen anderen Buchstaben oder geben Sie das Tastenkürzel in jener Anwendung frei.</translation>
    </message>
    <message>
        <source>This desktop shows no tray icon, so Plumcrest keeps running in the background: press %1 to capture highlighted text, or run &quot;plumcrest settings&quot; to open this window again.</source>
        <translation>Diese Arbeitsumgebung zeigt kein Symbol im Benachrichtigungsfeld, daher läuft Plumcrest im Hintergrund weiter: Drücken Sie %1, um markierten Text zu übernehmen, oder führen Sie „plumcrest settings“ aus, um dieses Fenster wieder zu öffnen.</translation>
    </message>
    <message>
        <source>Save events to</source>
        <translation>Termine speichern in</translation>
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
        <translation>Den markierten Text in einen Termin umwandeln</translation>
    </message>
</context>
</TS>
