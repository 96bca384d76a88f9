// French words and phrases, written case-folded and without accents as the tokenizer yields them.

#include "extraction/RuleBuilder.h"

namespace plumcrest::extraction {

LanguageRules frenchRules()
{
    using K = Term::Kind;
    RuleBuilder r(Language::french);
    r.months({{"janvier", 1}, {"janv", 1}, {"jan", 1}, {"fevrier", 2}, {"fevr", 2}, {"fev", 2}, {"mars", 3},
              {"avril", 4}, {"avr", 4}, {"mai", 5}, {"juin", 6}, {"juillet", 7}, {"juil", 7}, {"aout", 8},
              {"septembre", 9}, {"sept", 9}, {"sep", 9}, {"octobre", 10}, {"oct", 10}, {"novembre", 11},
              {"nov", 11}, {"decembre", 12}, {"dec", 12}});
    r.weekdays({{"dimanche", 0}, {"lundi", 1}, {"mardi", 2}, {"mercredi", 3}, {"jeudi", 4}, {"vendredi", 5},
                {"samedi", 6}}, false);
    r.weekdays({{"week end", 6}, {"weekend", 6}}, false);
    r.weekdays({{"dim", 0}, {"lun", 1}, {"mar", 2}, {"mer", 3}, {"jeu", 4}, {"ven", 5}, {"sam", 6}}, true);
    r.numbers({{"un", 1}, {"une", 1}, {"deux", 2}, {"trois", 3}, {"quatre", 4}, {"cinq", 5}, {"six", 6},
               {"sept", 7}, {"huit", 8}, {"neuf", 9}, {"dix", 10}, {"onze", 11}, {"douze", 12},
               {"quelques", 3}, {"plusieurs", 3}});
    r.units({{"minute", minuteUnit}, {"minutes", minuteUnit}, {"min", minuteUnit}, {"mn", minuteUnit},
             {"heure", hourUnit}, {"heures", hourUnit},
             {"jour", dayUnit}, {"jours", dayUnit}, {"semaine", weekUnit}, {"semaines", weekUnit},
             {"mois", monthUnit}, {"an", yearUnit}, {"ans", yearUnit}, {"annee", yearUnit}, {"annees", yearUnit}});
    r.add("aujourd hui", {K::relativeDay, 0});
    r.add("demain", {K::relativeDay, 1});
    r.add("apres demain", {K::relativeDay, 2});
    r.add("hier", {K::relativeDay, -1});
    r.add("avant hier", {K::relativeDay, -2});
    r.add("ce matin", {.kind = K::relativeDay, .value = 0, .dayPart = morning});
    r.add("cet apres midi", {.kind = K::relativeDay, .value = 0, .dayPart = afternoon});
    r.add("cet aprem", {.kind = K::relativeDay, .value = 0, .dayPart = afternoon});
    r.add("ce soir", {.kind = K::relativeDay, .value = 0, .dayPart = evening});
    r.add("cette nuit", {.kind = K::relativeDay, .value = 0, .dayPart = night});
    r.add("le lendemain", {K::relativeDay, 1});
    r.kinds(K::dayPart, {"matin", "du matin"}, morning);
    r.kinds(K::dayPart, {"apres midi", "aprem", "de l apres midi"}, afternoon);
    r.kinds(K::dayPart, {"soir", "du soir", "soiree"}, evening);
    r.kinds(K::dayPart, {"nuit"}, night);
    r.kinds(K::noon, {"midi"});
    r.kinds(K::midnight, {"minuit"});
    r.kinds(K::ordinal, {"er", "e", "eme", "ere"});
    r.kinds(K::connector, {"au", "a", "jusqu a", "jusqu au", "et"});
    r.kinds(K::opener, {"de", "du", "des", "depuis", "entre", "a partir de"});
    r.add("prochain", {.kind = K::next, .postposed = true});
    r.add("prochaine", {.kind = K::next, .postposed = true});
    r.kinds(K::thisOne, {"ce", "cette"});
    r.add("dernier", {.kind = K::last, .postposed = true});
    r.add("derniere", {.kind = K::last, .postposed = true});
    r.kinds(K::within, {"dans", "en", "d ici"});
    r.kinds(K::later, {"plus tard", "apres"});
    r.kinds(K::after, {"apres"});
    r.add("il y a", {.kind = K::ago, .preposed = true});
    r.kinds(K::at, {"a", "vers", "des", "avant", "apres"});
    r.kinds(K::filler, {"le", "la", "l", "de la"});
    r.kinds(K::lasting, {"pendant", "durant"});
    r.kinds(K::hourMark, {"heure", "heures"});
    r.add("et demie", {.kind = K::clockOffset, .value = 30, .postposed = true});
    r.add("et demi", {.kind = K::clockOffset, .value = 30, .postposed = true});
    r.add("et quart", {.kind = K::clockOffset, .value = 15, .postposed = true});
    r.add("moins le quart", {.kind = K::clockOffset, .value = -15, .postposed = true});
    r.add("moins quart", {.kind = K::clockOffset, .value = -15, .postposed = true});
    r.kinds(K::workday, {"jour ouvre", "jour ouvrable"});
    r.markers({"le", "la", "les", "est", "et", "du", "des", "une", "un", "dans", "demain", "aujourd", "hui",
               "ce", "cet", "cette", "soir", "matin", "prochain", "prochaine", "avec", "pour", "nous", "vous",
               "se", "passe", "quelque", "chose", "rdv", "rendez", "reunion", "au", "limite", "jours",
               "semaines", "annee", "quelques", "on", "doit", "faire", "chez", "sur", "de", "aura", "lieu", "sera",
               "tous", "toutes", "bonjour", "merci", "votre", "vos", "notre", "nos", "il", "elle", "qui", "pas",
               "mais", "cordialement", "salle"});
    r.dayWords({{"premier", 1}, {"deux", 2}, {"trois", 3}, {"quatre", 4}, {"cinq", 5}, {"six", 6}, {"sept", 7},
                {"huit", 8}, {"neuf", 9}, {"dix", 10}, {"onze", 11}, {"douze", 12}, {"treize", 13}, {"quatorze", 14},
                {"quinze", 15}, {"seize", 16}, {"dix sept", 17}, {"dix huit", 18}, {"dix neuf", 19}, {"vingt", 20},
                {"vingt et un", 21}, {"vingt deux", 22}, {"vingt trois", 23}, {"vingt quatre", 24},
                {"vingt cinq", 25}, {"vingt six", 26}, {"vingt sept", 27}, {"vingt huit", 28}, {"vingt neuf", 29},
                {"trente", 30}, {"trente et un", 31}});
    r.kinds(K::departure, {"depart", "depart a", "part", "aller", "check out", "cueillette", "prise en charge", "retrait"});
    r.kinds(K::arrival, {"arrivee", "arrivee a", "arrive", "retour", "retour prevu", "check in", "restitution", "remise"});
    r.kinds(K::durationLabel, {"duree", "dure", "durera", "prevoir", "prevoyez", "comptez", "compter"});
    r.kinds(K::approximately, {"environ", "env", "approximativement", "a peu pres", "autour de"});
    r.kinds(K::nextTime, {"prochaine seance", "premiere seance", "prochaine session", "premier cours", "a partir du", "des le", "debut le"});
    r.kinds(K::inclusive, {"inclus", "y compris"});
    r.kinds(K::deadline, {"avant le", "d ici le", "au plus tard le", "date limite"});
    r.kinds(K::grace, {"garder", "gardee", "garde", "attendre", "retenue", "conservee"});
    r.kinds(K::doors, {"portes", "ouverture des portes", "ouverture", "accueil"});
    r.kinds(K::endsAt, {"fin", "se termine", "termine", "fin prevue", "se terminera"});
    r.kinds(K::eveningEvent, {"diner", "soiree", "apero", "concert", "cinema", "cine", "fete", "bar", "resto", "ce soir",
                              "theatre", "spectacle", "5 a 7"});
    r.kinds(K::cancelled, {"annule", "annulee", "annules", "annulees", "initialement", "prevu", "prevue", "au lieu de",
                           "supprime", "supprimee", "reporte du", "decale du"});
    r.kinds(K::rescheduled, {"decale a", "decalee a", "decale au", "decalee au", "reporte au", "reportee au", "reporte a",
                             "reportee a", "devance au", "devancee au", "avance au", "avancee au", "nouvelle date",
                             "nouvelle session", "nouveau rendez vous", "desormais", "remplace par"});
    r.postposedKinds(K::rescheduled, {"plutot", "a la place"});
    r.numbers({{"quinze", 15}, {"vingt", 20}, {"vingt cinq", 25}, {"trente", 30}, {"quarante", 40},
               {"quarante cinq", 45}, {"cinquante", 50}});
    r.add("moins", {.kind = K::minuteJoin, .value = -1, .postposed = true});
    r.kinds(K::monthPart, {"debut"}, 1);
    r.kinds(K::monthPart, {"mi"}, 2);
    r.kinds(K::monthPart, {"fin"}, 3);
    r.list(WordList::street, {"rue", "avenue", "boulevard", "place", "allee", "chemin", "quai"});
    r.list(WordList::room, {"salle"});
    r.list(WordList::nameJoiner, {"de", "la", "le", "du", "des", "et"});
    r.list(WordList::article, {"le", "l", "les", "la", "des", "du"});
    r.list(WordList::preposition, {"a", "au", "chez", "en", "dans"});
    r.list(WordList::greeting, {"bonjour", "salut", "cher"});
    r.list(WordList::repeater, {"chaque", "tous", "toutes"});
    r.list(WordList::subjectLabel, {"objet", "titre", "sujet", "evenement", "quoi", "theme"});
    r.list(WordList::placeLabel, {"lieu", "ou", "endroit", "adresse", "salle"});
    r.list(WordList::whenLabel, {"quand", "date", "heure", "horaire", "horaires", "debut", "jour"});
    r.list(WordList::headerLabel, {"de", "a", "cc", "cci", "envoye"});
    r.list(WordList::sentLabel, {"envoye"});
    r.list(WordList::mailDate, {"date"});
    r.list(WordList::wrote, {"ecrit"});
    r.list(WordList::signOff, {"cordialement", "amicalement", "bien", "bises", "salutations", "merci", "belle",
                               "bonne"});
    r.list(WordList::closing, {"cordialement", "vous", "bientot", "journee", "soiree", "salutations"});
    r.list(WordList::document, {"billet", "carte", "embarquement", "confirmation", "voyage", "itineraire",
                                "facture", "recu", "votre"});
    r.list(WordList::replyPrefix, {"re", "tr", "fwd"});
    r.list(WordList::titleLead, {"invitation", "rappel", "info", "nouveau"});
    r.list(WordList::leftover, {"est", "sont", "sera", "aura", "lieu", "a", "commence", "debute", "deplace",
                                "reporte", "se", "tiendra", "organisons", "aurons"});
    r.list(WordList::possessive, {"notre", "nos"});
    r.list(WordList::abbreviation, {"m", "mme", "mlle", "me", "dr", "pr", "st", "ste", "bd", "av", "n", "no", "env",
                                    "cf", "tel"});
    r.list(WordList::seat, {"place", "siege", "voie", "voiture", "rang", "porte"});
    r.list(WordList::articlePreposition, {"sur"});
    r.list(WordList::status, {"confirme", "confirmee", "annule", "annulee"});
    r.list(WordList::leadJoin, {"que", "pour"});
    r.list(WordList::personTitle, {"m", "mme", "mlle", "dr", "me", "pr", "madame", "monsieur"});
    r.list(WordList::timeBeforePlace, {"heure"});
    return r.take();
}

}  // namespace plumcrest::extraction
