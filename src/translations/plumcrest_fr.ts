<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>APIClient</name>
    <message>
        <source>Text conversion failed.</source>
        <translation>La conversion du texte a échoué.</translation>
    </message>
    <message>
        <source>Unexpected response from the server.</source>
        <translation>Réponse inattendue du serveur.</translation>
    </message>
    <message>
        <source>Server request failed with status %1.</source>
        <translation>La requête au serveur a échoué avec le statut %1.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is larger than %2 MiB; it was left unchanged.</source>
        <translation>%1 dépasse %2 Mio ; il n’a pas été modifié.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left unchanged.</source>
        <translation>%1 n’est pas un fichier ordinaire ; il n’a pas été modifié.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Impossible de lire le lien %1 : %2</translation>
    </message>
    <message>
        <source>Too many levels of links at %1</source>
        <translation>Trop de niveaux de liens à %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>Impossible d’ouvrir le fichier de verrou %1 : %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Impossible de verrouiller %1 : %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file beside %1: %2</source>
        <translation>Impossible de créer un fichier temporaire à côté de %1 : %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1: %2</source>
        <translation>Impossible de définir les permissions de %1 : %2</translation>
    </message>
    <message>
        <source>Cannot sync %1: %2</source>
        <translation>Impossible d’écrire %1 sur le disque : %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Impossible de remplacer %1 : %2</translation>
    </message>
</context>
<context>
    <name>CalendarConsent</name>
    <message>
        <source>Plumcrest has not been allowed to add events to the calendar.</source>
        <translation>Plumcrest n’a pas été autorisé à ajouter des événements à l’agenda.</translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>The calendar file %1 nests components more than %2 levels deep; it was left unchanged.</source>
        <translation>Le fichier d’agenda %1 imbrique des composants sur plus de %2 niveaux ; il n’a pas été modifié.</translation>
    </message>
    <message>
        <source>The time zone “%1” cannot be written to a calendar.</source>
        <translation>Le fuseau horaire « %1 » ne peut pas être écrit dans un agenda.</translation>
    </message>
    <message>
        <source>Unknown time zone “%1”.</source>
        <translation>Fuseau horaire inconnu : « %1 ».</translation>
    </message>
    <message>
        <source>The event has no valid date.</source>
        <translation>L’événement n’a pas de date valide.</translation>
    </message>
    <message>
        <source>The event&apos;s date cannot be written to a calendar.</source>
        <translation>La date de l’événement ne peut pas être écrite dans un agenda.</translation>
    </message>
    <message>
        <source>The calendar file %1 cannot be read as an iCalendar file; it was left unchanged.</source>
        <translation>Le fichier d’agenda %1 ne peut pas être lu comme fichier iCalendar ; il n’a pas été modifié.</translation>
    </message>
    <message>
        <source>The event&apos;s text is not valid UTF-8.</source>
        <translation>Le texte de l’événement n’est pas de l’UTF-8 valide.</translation>
    </message>
</context>
<context>
    <name>CalendarsCommand</name>
    <message>
        <source>list the calendars that add can save to</source>
        <translation>lister les agendas dans lesquels add peut enregistrer</translation>
    </message>
    <message>
        <source>Lists the calendars events can be saved to, one a line: the default marked with &quot;*&quot;, the
name, the account and, in brackets, what &quot;add --calendar&quot; takes. The calendar file comes
last, with its path.</source>
        <translation>Liste les agendas dans lesquels les événements peuvent être enregistrés, un par ligne :
l’agenda par défaut marqué d’un « * », le nom, le compte et, entre crochets, ce qu’accepte
« add --calendar ». Le fichier d’agenda vient en dernier, avec son chemin.</translation>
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
        <translation>plumcrest add : aucun agenda ne s’appelle « %1 ». Les agendas sont :</translation>
    </message>
    <message numerus="yes">
        <source>plumcrest add: %n calendars are called “%1”; give the one you mean by what is in brackets:</source>
        <translation>
            <numerusform>plumcrest add : %n agenda s’appelle « %1 » ; indiquez celui que vous voulez par ce qui figure entre crochets :</numerusform>
            <numerusform>plumcrest add : %n agendas s’appellent « %1 » ; indiquez celui que vous voulez par ce qui figure entre crochets :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>capture the current selection in the running tray app, as the shortcut does</source>
        <translation>saisir la sélection actuelle dans l’application active de la zone de notification, comme le fait le raccourci</translation>
    </message>
    <message>
        <source>Asks the running tray app to capture the current selection, as the shortcut does; bind
it to a shortcut of the desktop where the app&apos;s own shortcut does not work.</source>
        <translation>Demande à l’application active de la zone de notification de saisir la sélection actuelle,
comme le fait le raccourci ; attribuez-la à un raccourci du bureau là où le raccourci propre
de l’application ne fonctionne pas.</translation>
    </message>
    <message>
        <source>open the settings window of the running tray app, starting it if needed</source>
        <translation>ouvrir la fenêtre des paramètres de l’application de la zone de notification, en la lançant au besoin</translation>
    </message>
    <message>
        <source>Opens the settings window of the running tray app, starting the app if needed.</source>
        <translation>Ouvre la fenêtre des paramètres de l’application de la zone de notification, en lançant
l’application au besoin.</translation>
    </message>
    <message>
        <source>open the help window of the running tray app, starting it if needed</source>
        <translation>ouvrir la fenêtre d’aide de l’application de la zone de notification, en la lançant au besoin</translation>
    </message>
    <message>
        <source>Opens the help window of the running tray app, starting the app if needed.</source>
        <translation>Ouvre la fenêtre d’aide de l’application de la zone de notification, en lançant l’application
au besoin.</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <translation>afficher les informations de version et quitter</translation>
    </message>
    <message>
        <source>plumcrest: argument %1 is not valid UTF-8 text.</source>
        <translation>plumcrest : l’argument %1 n’est pas un texte UTF-8 valide.</translation>
    </message>
    <message>
        <source>plumcrest %1: %2 Run &quot;plumcrest %1 --help&quot; for its usage.</source>
        <translation>plumcrest %1 : %2 Lancez « plumcrest %1 --help » pour son utilisation.</translation>
    </message>
    <message>
        <source>plumcrest %1: unexpected argument &quot;%2&quot;. Run &quot;plumcrest %1 --help&quot; for its usage.</source>
        <translation>plumcrest %1 : argument inattendu « %2 ». Lancez « plumcrest %1 --help » pour son utilisation.</translation>
    </message>
    <message>
        <source>plumcrest: %1 See plumcrest --help.</source>
        <translation>plumcrest : %1 Voir plumcrest --help.</translation>
    </message>
    <message>
        <source>plumcrest: unknown subcommand &quot;%1&quot;. See plumcrest --help.</source>
        <translation>plumcrest : sous-commande inconnue « %1 ». Voir plumcrest --help.</translation>
    </message>
    <message>
        <source>plumcrest: nothing to do. See plumcrest --help.</source>
        <translation>plumcrest : rien à faire. Voir plumcrest --help.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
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
        <translation>Utilisation : plumcrest [OPTION]
         ou : plumcrest SOUS-COMMANDE [OPTION]... [ARGUMENT]...
Transforme le texte surligné en événements d’agenda. Sans sous-commande, lance l’application
de la zone de notification : surlignez du texte n’importe où et appuyez sur Super+Maj+E.

Sous-commandes :
%1Lancez « plumcrest SOUS-COMMANDE --help » pour les options et les arguments d’une sous-commande.

Options :
%2
Environnement :
  PLUMCREST_BACKEND_URL  « embedded » (le backend intégré, par défaut) ou
                         https://HÔTE[:PORT]/functions/v1 d’un plumcrest-server
  PLUMCREST_CA_BUNDLE    fichier PEM d’autorités de certification de confiance supplémentaires
  XDG_CONFIG_HOME        les préférences (plumcrest/plumcrest.ini)
  XDG_STATE_HOME         la clé d’installation et les compteurs (plumcrest/state.ini)
  XDG_DATA_HOME          le fichier d’agenda et les données du backend intégré
  XDG_CONFIG_DIRS        où le plumcrest/plumcrest.conf d’une équipe peut définir backend_url
  XDG_RUNTIME_DIR        où l’application de la zone de notification attend les commandes

Code de sortie :
  0  terminé
  1  entrée ou utilisation incorrecte, ou la sortie n’a pas pu être écrite
  2  les dates de l’événement sont inutilisables
  3  le backend a échoué
  4  l’accès à l’agenda a été refusé
</translation>
    </message>
    <message>
        <source>plumcrest: cannot write the output (%1).</source>
        <translation>plumcrest : impossible d’écrire la sortie (%1).</translation>
    </message>
    <message>
        <source>plumcrest: cannot write the output.</source>
        <translation>plumcrest : impossible d’écrire la sortie.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>plumcrest add: the event was saved (%1), but the output cannot be written. Do not add it again.</source>
        <translation>plumcrest add : l’événement a été enregistré (%1), mais la sortie ne peut pas être écrite. Ne l’ajoutez pas une seconde fois.</translation>
    </message>
    <message>
        <source>Calendar access has not been decided and there is no terminal to ask on. Run again with --yes to allow Plumcrest to add events to %1.</source>
        <translation>L’accès à l’agenda n’a pas encore été décidé et aucun terminal ne permet de poser la question. Relancez avec --yes pour autoriser Plumcrest à ajouter des événements à %1.</translation>
    </message>
    <message>
        <source>Allow Plumcrest to add events to your calendar (%1)? [y/N] </source>
        <translation>Autoriser Plumcrest à ajouter des événements à votre agenda (%1) ? [y/N] </translation>
    </message>
    <message>
        <source>the application holding the highlighted text did not hand it over. Try again, or give the text as arguments.</source>
        <translation>l’application qui détient le texte surligné ne l’a pas transmis. Réessayez, ou donnez le texte en arguments.</translation>
    </message>
    <message>
        <source>the highlighted text cannot be read here: this session offers other programs no way to read it (on GNOME only the window with the focus can). Press the Plumcrest shortcut instead, or give the text as arguments.</source>
        <translation>le texte surligné ne peut pas être lu ici : cette session n’offre aux autres programmes aucun moyen de le lire (sous GNOME, seule la fenêtre qui a le focus le peut). Appuyez plutôt sur le raccourci de Plumcrest, ou donnez le texte en arguments.</translation>
    </message>
    <message>
        <source>Title:       %1</source>
        <translation>Titre :           %1</translation>
    </message>
    <message>
        <source>Location:    %1</source>
        <translation>Lieu :            %1</translation>
    </message>
    <message>
        <source>Start date:  %1</source>
        <translation>Date de début :   %1</translation>
    </message>
    <message>
        <source>Start time:  %1</source>
        <translation>Heure de début :  %1</translation>
    </message>
    <message>
        <source>End date:    %1</source>
        <translation>Date de fin :     %1</translation>
    </message>
    <message>
        <source>End time:    %1</source>
        <translation>Heure de fin :    %1</translation>
    </message>
    <message>
        <source>Time zone:   %1</source>
        <translation>Fuseau horaire :  %1</translation>
    </message>
    <message>
        <source>Destinations:</source>
        <translation>Destinations :</translation>
    </message>
    <message>
        <source>  %1: %2</source>
        <translation>  %1 : %2</translation>
    </message>
    <message>
        <source>convert a text into an event and print it with its calendar destinations</source>
        <translation>transformer un texte en événement et l’afficher avec ses destinations d’agenda</translation>
    </message>
    <message>
        <source>Converts the text into an event through the configured backend and prints the event, the
backend&apos;s notice and the calendar destinations. With &quot;-&quot; in place of the text, reads it
from standard input; with --selection, converts the text highlighted now.</source>
        <translation>Transforme le texte en événement via le backend configuré et affiche l’événement, la remarque
du backend et les destinations d’agenda. Avec « - » à la place du texte, le lit sur l’entrée
standard ; avec --selection, transforme le texte surligné à cet instant.</translation>
    </message>
    <message>
        <source>print the answer and the destinations as one JSON object</source>
        <translation>afficher la réponse et les destinations sous forme d’un seul objet JSON</translation>
    </message>
    <message>
        <source>convert the text highlighted now, in any application, in place of a text given</source>
        <translation>transformer le texte surligné à cet instant, dans n’importe quelle application, au lieu d’un texte donné</translation>
    </message>
    <message>
        <source>convert a text and save the event to the local calendar</source>
        <translation>transformer un texte et enregistrer l’événement dans l’agenda local</translation>
    </message>
    <message>
        <source>Converts the text and saves the event to the calendar chosen in the settings, or the one
--calendar names, and says where it went. While calendar access has not been decided,
asks on the terminal. With &quot;-&quot; in place of the text, reads it from standard input.</source>
        <translation>Transforme le texte et enregistre l’événement dans l’agenda choisi dans les paramètres, ou
celui que nomme --calendar, et indique où il a été enregistré. Tant que l’accès à l’agenda n’a
pas été décidé, pose la question dans le terminal. Avec « - » à la place du texte, le lit sur
l’entrée standard.</translation>
    </message>
    <message>
        <source>allow calendar access without asking</source>
        <translation>autoriser l’accès à l’agenda sans demander</translation>
    </message>
    <message>
        <source>save to this calendar: its name or id as &quot;plumcrest calendars&quot; lists it, or &quot;file&quot; for the calendar file</source>
        <translation>enregistrer dans cet agenda : son nom ou son identifiant tel que « plumcrest calendars » le liste, ou « file » pour le fichier d’agenda</translation>
    </message>
    <message>
        <source>NAME|UID|file</source>
        <translation>NOM|UID|file</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>the text to convert, or &quot;-&quot; for standard input</source>
        <translation>le texte à transformer, ou « - » pour l’entrée standard</translation>
    </message>
    <message>
        <source>TEXT...</source>
        <translation>TEXTE...</translation>
    </message>
    <message>
        <source>plumcrest %1: %2</source>
        <translation>plumcrest %1 : %2</translation>
    </message>
    <message>
        <source>--selection converts the highlighted text and takes no text of its own.</source>
        <translation>--selection transforme le texte surligné et n’accepte pas de texte propre.</translation>
    </message>
    <message>
        <source>no text given. Give the text as arguments, or &quot;-&quot; to read it from standard input.</source>
        <translation>aucun texte donné. Donnez le texte en arguments, ou « - » pour le lire sur l’entrée standard.</translation>
    </message>
    <message>
        <source>the highlighted text is not valid UTF-8.</source>
        <translation>le texte surligné n’est pas de l’UTF-8 valide.</translation>
    </message>
    <message>
        <source>the text on standard input is longer than %1 bytes, far longer than a backend converts.</source>
        <translation>le texte sur l’entrée standard dépasse %1 octets, bien plus que ce que transforme un backend.</translation>
    </message>
    <message>
        <source>the text on standard input is not valid UTF-8. Convert it first, for example with iconv.</source>
        <translation>le texte sur l’entrée standard n’est pas de l’UTF-8 valide. Convertissez-le d’abord, par exemple avec iconv.</translation>
    </message>
    <message>
        <source>the text is empty. Give the text of an event to convert.</source>
        <translation>le texte est vide. Donnez le texte d’un événement à transformer.</translation>
    </message>
    <message>
        <source>plumcrest: %1</source>
        <translation>plumcrest : %1</translation>
    </message>
    <message>
        <source>the text is %1 characters long; the built-in backend converts at most %2. Shorten it, then try again.</source>
        <translation>le texte compte %1 caractères ; le backend intégré en transforme au plus %2. Raccourcissez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>Notice:      %1</source>
        <translation>Remarque :        %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Saved to “%1”</source>
        <translation>Enregistré dans « %1 »</translation>
    </message>
    <message>
        <source>no text is highlighted. Highlight the text in any application, then run this command again, or give the text as arguments.</source>
        <translation>aucun texte n’est surligné. Surlignez le texte dans n’importe quelle application, puis relancez cette commande, ou donnez le texte en arguments.</translation>
    </message>
</context>
<context>
    <name>DesktopCalendarStore</name>
    <message>
        <source>The calendar chosen in Settings is not available; the event was saved to %1.</source>
        <translation>L’agenda choisi dans Paramètres n’est pas disponible ; l’événement a été enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>EdsCalendars</name>
    <message>
        <source>the calendar service did not answer</source>
        <translation>le service d’agenda n’a pas répondu</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison donnée</translation>
    </message>
    <message>
        <source>the calendar service did not answer within %1 seconds</source>
        <translation>le service d’agenda n’a pas répondu en %1 secondes</translation>
    </message>
    <message>
        <source>Cannot reach the calendars of Evolution Data Server: %1.</source>
        <translation>Impossible de joindre les agendas d’Evolution Data Server : %1.</translation>
    </message>
    <message>
        <source>The calendar “%1” cannot be opened: %2.</source>
        <translation>L’agenda « %1 » ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>Evolution Data Server has no default calendar.</source>
        <translation>Evolution Data Server n’a pas d’agenda par défaut.</translation>
    </message>
    <message>
        <source>The event cannot be written for the calendar.</source>
        <translation>L’événement ne peut pas être écrit pour l’agenda.</translation>
    </message>
    <message>
        <source>The calendar “%1” did not take the event&apos;s time zone: %2.</source>
        <translation>L’agenda « %1 » n’a pas accepté le fuseau horaire de l’événement : %2.</translation>
    </message>
    <message>
        <source>The calendar chosen in Settings is no longer there; the event was saved to “%1”.</source>
        <translation>L’agenda choisi dans Paramètres n’existe plus ; l’événement a été enregistré dans « %1 ».</translation>
    </message>
    <message>
        <source>The calendar “%1” is read-only; choose another calendar in Settings.</source>
        <translation>L’agenda « %1 » est en lecture seule ; choisissez un autre agenda dans Paramètres.</translation>
    </message>
    <message>
        <source>The calendar “%1” did not take the event: %2.</source>
        <translation>L’agenda « %1 » n’a pas accepté l’événement : %2.</translation>
    </message>
</context>
<context>
    <name>IcsCalendarStore</name>
    <message>
        <source>Calendar file (%1)</source>
        <translation>Fichier d’agenda (%1)</translation>
    </message>
</context>
<context>
    <name>LinksCommand</name>
    <message>
        <source>print the calendar destinations of an event record read as JSON from standard input</source>
        <translation>afficher les destinations d’agenda d’un enregistrement d’événement lu en JSON sur l’entrée standard</translation>
    </message>
    <message>
        <source>Reads one event record from standard input (a JSON object with the string keys title,
description, location, startDate, endDate, startTime, endTime and timeZone) and prints its
destinations as a JSON array.</source>
        <translation>Lit un enregistrement d’événement sur l’entrée standard (un objet JSON aux clés de type chaîne
title, description, location, startDate, endDate, startTime, endTime et timeZone) et affiche
ses destinations sous forme de tableau JSON.</translation>
    </message>
    <message>
        <source>plumcrest links: the input is larger than %1 bytes, not an event record.</source>
        <translation>plumcrest links : l’entrée dépasse %1 octets, ce n’est pas un enregistrement d’événement.</translation>
    </message>
    <message>
        <source>plumcrest links: the input is not an event record. %1</source>
        <translation>plumcrest links : l’entrée n’est pas un enregistrement d’événement. %1</translation>
    </message>
</context>
<context>
    <name>NetworkSession</name>
    <message>
        <source>The backend&apos;s answer is larger than %1, far more than a Plumcrest backend sends. Check the backend address.</source>
        <translation>La réponse du backend dépasse %1, bien plus que ce qu’envoie un backend Plumcrest. Vérifiez l’adresse du backend.</translation>
    </message>
    <message numerus="yes">
        <source>The backend did not finish its answer within %n seconds. Try again in a moment.</source>
        <translation>
            <numerusform>Le backend n’a pas terminé sa réponse en %n seconde. Réessayez dans un instant.</numerusform>
            <numerusform>Le backend n’a pas terminé sa réponse en %n secondes. Réessayez dans un instant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backend did not answer for %n seconds. Check the network connection, then try again.</source>
        <translation>
            <numerusform>Le backend n’a pas répondu pendant %n seconde. Vérifiez la connexion réseau, puis réessayez.</numerusform>
            <numerusform>Le backend n’a pas répondu pendant %n secondes. Vérifiez la connexion réseau, puis réessayez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>Plumcrest has no private folder for its single-instance socket (%1). Set XDG_RUNTIME_DIR to a folder of yours with mode 0700.</source>
        <translation>Plumcrest n’a pas de dossier privé pour le socket de son instance unique (%1). Définissez XDG_RUNTIME_DIR sur un dossier qui vous appartient, avec le mode 0700.</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours</source>
        <translation>%1 n’est pas un dossier qui vous appartient</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set; Plumcrest uses the private folder %1 instead.</source>
        <translation>XDG_RUNTIME_DIR n’est pas défini ; Plumcrest utilise à la place le dossier privé %1.</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR (%1) is not an absolute path to a folder of yours with mode 0700 and room for a socket; Plumcrest uses the private folder %2 instead.</source>
        <translation>XDG_RUNTIME_DIR (%1) n’est pas un chemin absolu vers un dossier qui vous appartient, avec le mode 0700 et la place pour un socket ; Plumcrest utilise à la place le dossier privé %2.</translation>
    </message>
    <message>
        <source>%1 is too long a path for a socket</source>
        <translation>%1 est un chemin trop long pour un socket</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>The application&apos;s location cannot be started at login: %1</source>
        <translation>Le programme ne peut pas être lancé à la connexion depuis cet emplacement : %1</translation>
    </message>
    <message>
        <source>The autostart folder could not be created: %1</source>
        <translation>Le dossier de démarrage automatique n’a pas pu être créé : %1</translation>
    </message>
</context>
<context>
    <name>plumcrest::AboutWindow</name>
    <message>
        <source>About Plumcrest</source>
        <translation>À propos de Plumcrest</translation>
    </message>
</context>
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
    <name>plumcrest::CalendarConsentDialog</name>
    <message>
        <source>Plumcrest would like to add events to your calendar.</source>
        <translation>Plumcrest souhaite ajouter des événements à votre agenda.</translation>
    </message>
    <message>
        <source>Events are written to %1, which calendar applications can subscribe to. Plumcrest never reads your calendars.</source>
        <translation>Les événements sont écrits dans %1, auquel les applications d’agenda peuvent s’abonner. Plumcrest ne lit jamais vos agendas.</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Ne pas autoriser</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Events are added to your calendar “%1”. Plumcrest never reads your calendars.</source>
        <translation>Les événements sont ajoutés à votre agenda « %1 ». Plumcrest ne lit jamais vos agendas.</translation>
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
    <name>plumcrest::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>plumcrest::QuickEventPanel</name>
    <message>
        <source>Quick Event</source>
        <translation>Événement rapide</translation>
    </message>
</context>
<context>
    <name>plumcrest::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>plumcrest::TrayIcon</name>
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
    <name>plumcrest::UserText</name>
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
    <message>
        <source>This install is not registered with this server. Press the shortcut again to register anew.</source>
        <translation>Cette installation n’est pas enregistrée auprès de ce serveur. Appuyez à nouveau sur le raccourci pour l’enregistrer de nouveau.</translation>
    </message>
    <message>
        <source>This server has no such function. Check that the backend address ends in /functions/v1.</source>
        <translation>Ce serveur n’a pas cette fonction. Vérifiez que l’adresse du backend se termine par /functions/v1.</translation>
    </message>
    <message>
        <source>This function only accepts POST requests. Update the app, then try again.</source>
        <translation>Cette fonction n’accepte que les requêtes POST. Mettez l’application à jour, puis réessayez.</translation>
    </message>
    <message>
        <source>The request must be JSON (Content-Type: application/json). Update the app, then try again.</source>
        <translation>La requête doit être en JSON (Content-Type: application/json). Mettez l’application à jour, puis réessayez.</translation>
    </message>
    <message>
        <source>The request is too large for this server. Select a shorter text and press the shortcut again.</source>
        <translation>La requête est trop volumineuse pour ce serveur. Surlignez un texte plus court et appuyez à nouveau sur le raccourci.</translation>
    </message>
    <message>
        <source>The request headers are too large for this server. Update the app, then try again.</source>
        <translation>Les en-têtes de la requête sont trop volumineux pour ce serveur. Mettez l’application à jour, puis réessayez.</translation>
    </message>
    <message>
        <source>The selected text is too long to convert. Select a shorter passage and press the shortcut again.</source>
        <translation>Le texte surligné est trop long pour être converti. Surlignez un passage plus court et appuyez à nouveau sur le raccourci.</translation>
    </message>
    <message>
        <source>Too many requests in a short time. Wait a minute, then press the shortcut again.</source>
        <translation>Trop de requêtes en peu de temps. Attendez une minute, puis appuyez à nouveau sur le raccourci.</translation>
    </message>
    <message>
        <source>The server could not complete the request. Try again in a moment.</source>
        <translation>Le serveur n’a pas pu traiter la requête. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The server is busy for a moment. Press the shortcut again in a few seconds.</source>
        <translation>Le serveur est occupé pour le moment. Appuyez à nouveau sur le raccourci dans quelques secondes.</translation>
    </message>
    <message>
        <source>There is no text to convert. Highlight the text of an event, then press the shortcut again.</source>
        <translation>Il n’y a aucun texte à convertir. Surlignez le texte d’un événement, puis appuyez à nouveau sur le raccourci.</translation>
    </message>
</context>
<context>
    <name>plumcrest::views::AboutView</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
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
        <translation>Transforme le texte surligné en événements d’agenda.</translation>
    </message>
    <message>
        <source>Licensed under the Apache License, Version 2.0.</source>
        <translation>Distribué sous la licence Apache, version 2.0.</translation>
    </message>
    <message>
        <source>Plumcrest uses these libraries, each under its own licence:</source>
        <translation>Plumcrest utilise ces bibliothèques, chacune sous sa propre licence :</translation>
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
<context>
    <name>plumcrest::wayland::PortalGlobalShortcut</name>
    <message>
        <source>Turn the highlighted text into an event</source>
        <translation>Transformer le texte surligné en événement</translation>
    </message>
</context>
</TS>
