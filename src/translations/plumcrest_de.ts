<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
    <name>plumcrest::CursorPopoverPanel</name>
    <message>
        <source>Quick Event</source>
        <translation>Schnelltermin</translation>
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
    <name>plumcrest::HelpWindowController</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>plumcrest::KnownTexts</name>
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
        <source>No date or time found in the text: the event is set for today. Check the form.</source>
        <translation>Im Text wurde weder Datum noch Uhrzeit gefunden: Der Termin ist für heute eingetragen. Prüfen Sie das Formular.</translation>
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
</context>
<context>
    <name>plumcrest::SettingsWindowController</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>plumcrest::StatusItemController</name>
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
</TS>
