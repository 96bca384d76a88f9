<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>plumcrest::AppSettingsStore</name>
    <message>
        <source>Starting at login could not be changed: %1</source>
        <translation>Le lancement à la connexion n’a pas pu être modifié : %1</translation>
    </message>
    <message>
        <source>Super+Shift+%1</source>
        <translation>Super+Maj+%1</translation>
    </message>
</context>
<context>
    <name>plumcrest::AppViewModel</name>
    <message>
        <source>Event saved to “%1”.</source>
        <translation>Événement enregistré dans « %1 ».</translation>
    </message>
    <message>
        <source>Save to %1</source>
        <translation>Enregistrer dans %1</translation>
    </message>
</context>
<context>
    <name>plumcrest::CursorPopoverPanel</name>
    <message>
        <source>Quick Event</source>
        <translation>Événement rapide</translation>
    </message>
</context>
<context>
    <name>plumcrest::HelpDiagnosticsModel</name>
    <message>
        <source>Calendar permission check completed.</source>
        <translation>Vérification de l’autorisation de l’agenda terminée.</translation>
    </message>
</context>
<context>
    <name>plumcrest::HelpWindowController</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>plumcrest::KnownTexts</name>
    <message>
        <source>No text was highlighted. Highlight the text again, or copy it, then press the shortcut.</source>
        <translation>Aucun texte n’était surligné. Surlignez à nouveau le texte ou copiez-le, puis appuyez sur le raccourci.</translation>
    </message>
    <message>
        <source>The highlighted text could not be read. Highlight the text again, or copy it, then press the shortcut.</source>
        <translation>Le texte surligné n’a pas pu être lu. Surlignez à nouveau le texte ou copiez-le, puis appuyez sur le raccourci.</translation>
    </message>
    <message>
        <source>Plumcrest may not add events to your calendar. Use Ask Again to answer the question once more.</source>
        <translation>Plumcrest n’est pas autorisé à ajouter des événements à votre agenda. Utilisez « Redemander » pour répondre à nouveau à la question.</translation>
    </message>
    <message>
        <source>The converted event is missing a valid start date.</source>
        <translation>Il manque une date de début valide à l’événement converti.</translation>
    </message>
    <message>
        <source>The date could be read as day/month or month/day: check the form.</source>
        <translation>La date peut se lire jour/mois ou mois/jour : vérifiez le formulaire.</translation>
    </message>
    <message>
        <source>No date or time found in the text: the event is set for today. Check the form.</source>
        <translation>Aucune date ni heure trouvée dans le texte : l’événement est fixé à aujourd’hui. Vérifiez le formulaire.</translation>
    </message>
    <message>
        <source>No date in the text: today is assumed.</source>
        <translation>Aucune date dans le texte : aujourd’hui est retenu.</translation>
    </message>
    <message>
        <source>This date is in the past.</source>
        <translation>Cette date est passée.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Save to this computer&apos;s calendar</source>
        <translation>Enregistrer dans l’agenda de cet ordinateur</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Agenda</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo Agenda</translation>
    </message>
    <message>
        <source>Open a prefilled browser draft</source>
        <translation>Ouvrir un brouillon prérempli dans le navigateur</translation>
    </message>
    <message>
        <source>Not requested</source>
        <translation>Non demandée</translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>Refusée</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisée</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>The operation could not be completed.</source>
        <translation>L’opération n’a pas pu être effectuée.</translation>
    </message>
</context>
<context>
    <name>plumcrest::SettingsWindowController</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>plumcrest::StatusItemController</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Report Bugs</source>
        <translation>Signaler des &amp;bogues</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Para&amp;mètres</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::CompactCalendarButton</name>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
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
        <translation>Prêt quand vous l’êtes</translation>
    </message>
    <message>
        <source>Use the global shortcut to capture your current selection and open a prefilled event here.</source>
        <translation>Utilisez le raccourci global pour saisir votre sélection actuelle et ouvrir ici un événement prérempli.</translation>
    </message>
    <message>
        <source>Event Details</source>
        <translation>Détails de l’événement</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Add To Calendar</source>
        <translation>Ajouter à l’agenda</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Redemander</translation>
    </message>
    <message>
        <source>Highlight text anywhere, press %1, then confirm the event.</source>
        <translation>Surlignez du texte n’importe où, appuyez sur %1, puis confirmez l’événement.</translation>
    </message>
    <message>
        <source>Capturing your selection</source>
        <translation>Saisie de votre sélection</translation>
    </message>
    <message>
        <source>Reading the highlighted text from the active application.</source>
        <translation>Lecture du texte surligné dans l’application active.</translation>
    </message>
    <message>
        <source>Turning text into an event</source>
        <translation>Transformation du texte en événement</translation>
    </message>
    <message>
        <source>Reading the event and filling in its details.</source>
        <translation>Lecture de l’événement et remplissage de ses détails.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::HelpView</name>
    <message>
        <source>Highlight any date or event text in any application.</source>
        <translation>Surlignez un texte contenant une date ou un événement dans n’importe quelle application.</translation>
    </message>
    <message>
        <source>Press your global shortcut to open the quick event panel.</source>
        <translation>Appuyez sur votre raccourci global pour ouvrir le panneau d’événement rapide.</translation>
    </message>
    <message>
        <source>Review the prefilled event details and adjust them if needed.</source>
        <translation>Vérifiez les détails préremplis de l’événement et ajustez-les si besoin.</translation>
    </message>
    <message>
        <source>Save to your calendar or open a draft in another calendar provider.</source>
        <translation>Enregistrez dans votre agenda ou ouvrez un brouillon chez un autre fournisseur d’agenda.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>X11 applications only</source>
        <translation>Applications X11 uniquement</translation>
    </message>
    <message>
        <source>Read when the panel opens</source>
        <translation>Lue à l’ouverture du panneau</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>%1 opens the panel from any application.</source>
        <translation>%1 ouvre le panneau depuis n’importe quelle application.</translation>
    </message>
    <message>
        <source>%1 is bound through the desktop&apos;s shortcut settings.</source>
        <translation>%1 est attribué via les réglages de raccourcis du bureau.</translation>
    </message>
    <message>
        <source>This desktop gives the shortcut to no application: bind the command &quot;plumcrest capture&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Ce bureau ne confie le raccourci à aucune application : associez la commande « plumcrest capture » à une touche dans les réglages du clavier du bureau.</translation>
    </message>
    <message>
        <source>Reading the selection</source>
        <translation>Lecture de la sélection</translation>
    </message>
    <message>
        <source>How Plumcrest reads the text you highlight in other applications on this desktop.</source>
        <translation>Comment Plumcrest lit le texte que vous surlignez dans d’autres applications sur ce bureau.</translation>
    </message>
    <message>
        <source>Open Keyboard Settings</source>
        <translation>Ouvrir les réglages du clavier</translation>
    </message>
    <message>
        <source>Keyboard settings</source>
        <translation>Réglages du clavier</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Needed only when you choose Calendar, so the event can be saved to your calendar.</source>
        <translation>Nécessaire seulement si vous choisissez « Agenda », pour que l’événement soit enregistré dans votre agenda.</translation>
    </message>
    <message>
        <source>Calendar status</source>
        <translation>État de l’agenda</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>Identifiant de l’application</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>How to use Plumcrest</source>
        <translation>Comment utiliser Plumcrest</translation>
    </message>
    <message>
        <source>Verify / Request</source>
        <translation>Vérifier / Demander</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Redemander</translation>
    </message>
    <message>
        <source>Answer the calendar question again</source>
        <translation>Répondre à nouveau à la question sur l’agenda</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Tip: You can change the shortcut and launch-at-login behavior from Settings in the tray icon&apos;s menu, or with the command &quot;plumcrest settings&quot;.</source>
        <translation>Astuce : vous pouvez modifier le raccourci et le lancement à la connexion dans Paramètres, depuis le menu de l’icône de la zone de notification, ou avec la commande « plumcrest settings ».</translation>
    </message>
    <message>
        <source>Debug Status</source>
        <translation>État de débogage</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the calendar file&apos;s path</source>
        <translation>Copier le chemin du fichier d’agenda</translation>
    </message>
    <message>
        <source>Calendar file</source>
        <translation>Fichier d’agenda</translation>
    </message>
    <message>
        <source>Where the desktop keeps no calendars of its own, events are saved to this file. To see them, add it as a calendar: in KOrganizer, Settings → Configure KOrganizer → Calendars → Add → Calendar in Local File; in Thunderbird, File → New → Calendar → On the Network, with the file&apos;s address (file:// followed by the path) as its location.</source>
        <translation>Là où le bureau n’a pas d’agendas à lui, les événements sont enregistrés dans ce fichier. Pour les voir, ajoutez-le comme agenda : dans KOrganizer, Configuration → Configurer KOrganizer → Calendriers → Ajouter → Calendrier dans un fichier local ; dans Thunderbird, Fichier → Nouveau → Agenda → Sur le réseau, avec l’adresse du fichier (file:// suivi du chemin) comme emplacement.</translation>
    </message>
    <message>
        <source>New events go to “%1”.</source>
        <translation>Les nouveaux événements vont dans « %1 ».</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::ProgressSpinner</name>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::SettingsView</name>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Choose how Plumcrest should behave in the background.</source>
        <translation>Choisissez le comportement de Plumcrest en arrière-plan.</translation>
    </message>
    <message>
        <source>Shortcut key</source>
        <translation>Touche de raccourci</translation>
    </message>
    <message>
        <source>Current shortcut: %1</source>
        <translation>Raccourci actuel : %1</translation>
    </message>
    <message>
        <source>This desktop does not let applications take global shortcuts. To use %1, bind it to the command &quot;plumcrest capture&quot; in the keyboard shortcuts of your desktop&apos;s settings.</source>
        <translation>Ce bureau ne permet pas aux applications de prendre des raccourcis globaux. Pour utiliser %1, associez-le à la commande « plumcrest capture » dans les raccourcis clavier des réglages de votre bureau.</translation>
    </message>
    <message>
        <source>Another application already uses %1. Choose another letter, or free the shortcut in that application.</source>
        <translation>Une autre application utilise déjà %1. Choisissez une autre lettre ou libérez le raccourci dans cette application.</translation>
    </message>
    <message>
        <source>This desktop shows no tray icon, so Plumcrest keeps running in the background: press %1 to capture highlighted text, or run &quot;plumcrest settings&quot; to open this window again.</source>
        <translation>Ce bureau n’affiche pas d’icône dans la zone de notification : Plumcrest continue donc en arrière-plan. Appuyez sur %1 pour saisir le texte surligné, ou lancez « plumcrest settings » pour rouvrir cette fenêtre.</translation>
    </message>
    <message>
        <source>Save events to</source>
        <translation>Enregistrer les événements dans</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
</TS>
