// Spanish words and phrases, written case-folded and without accents as the tokenizer yields them.

#include "extraction/RuleBuilder.h"

namespace plumcrest::extraction {

LanguageRules spanishRules()
{
    using K = Term::Kind;
    RuleBuilder r(Language::spanish);
    r.months({{"enero", 1}, {"ene", 1}, {"febrero", 2}, {"feb", 2}, {"marzo", 3}, {"mar", 3}, {"abril", 4},
              {"abr", 4}, {"mayo", 5}, {"may", 5}, {"junio", 6}, {"jun", 6}, {"julio", 7}, {"jul", 7},
              {"agosto", 8}, {"ago", 8}, {"septiembre", 9}, {"setiembre", 9}, {"sep", 9}, {"sept", 9},
              {"octubre", 10}, {"oct", 10}, {"noviembre", 11}, {"nov", 11}, {"diciembre", 12}, {"dic", 12}});
    r.weekdays({{"domingo", 0}, {"lunes", 1}, {"martes", 2}, {"miercoles", 3}, {"jueves", 4}, {"viernes", 5},
                {"sabado", 6}}, false);
    r.weekdays({{"fin de semana", 6}, {"finde", 6}}, false);
    r.weekdays({{"dom", 0}, {"lun", 1}, {"mar", 2}, {"mie", 3}, {"jue", 4}, {"vie", 5}, {"sab", 6}}, true);
    r.numbers({{"un", 1}, {"una", 1}, {"uno", 1}, {"dos", 2}, {"tres", 3}, {"cuatro", 4}, {"cinco", 5},
               {"seis", 6}, {"siete", 7}, {"ocho", 8}, {"nueve", 9}, {"diez", 10}, {"once", 11}, {"doce", 12},
               {"algunos", 3}, {"algunas", 3}, {"unos", 3}, {"unas", 3}, {"varios", 3}, {"varias", 3},
               {"un par de", 2}});
    r.units({{"minuto", minuteUnit}, {"minutos", minuteUnit}, {"min", minuteUnit}, {"hora", hourUnit},
             {"horas", hourUnit}, {"hr", hourUnit}, {"hrs", hourUnit},
             {"dia", dayUnit}, {"dias", dayUnit}, {"semana", weekUnit}, {"semanas", weekUnit},
             {"mes", monthUnit}, {"meses", monthUnit}, {"ano", yearUnit}, {"anos", yearUnit}});
    r.add("hoy", {K::relativeDay, 0});
    r.add("manana", {K::relativeDay, 1});
    r.add("pasado manana", {K::relativeDay, 2});
    r.add("ayer", {K::relativeDay, -1});
    r.add("anteayer", {K::relativeDay, -2});
    r.add("antier", {K::relativeDay, -2});
    r.add("esta manana", {.kind = K::relativeDay, .value = 0, .dayPart = morning});
    r.add("esta tarde", {.kind = K::relativeDay, .value = 0, .dayPart = afternoon});
    r.add("esta noche", {.kind = K::relativeDay, .value = 0, .dayPart = night});
    r.kinds(K::dayPart, {"de la manana", "por la manana"}, morning);
    r.kinds(K::dayPart, {"tarde", "de la tarde", "por la tarde"}, afternoon);
    r.kinds(K::dayPart, {"noche", "de la noche", "por la noche"}, night);
    r.kinds(K::noon, {"mediodia", "el mediodia"});
    r.kinds(K::midnight, {"medianoche", "la medianoche"});
    r.kinds(K::ordinal, {"o", "a", "ro", "do", "er"});
    r.kinds(K::connector, {"a", "al", "hasta", "y", "hasta el"});
    r.kinds(K::opener, {"de", "del", "desde", "entre", "desde el"});
    r.add("proximo", {K::next});
    r.add("proxima", {K::next});
    r.add("que viene", {.kind = K::next, .postposed = true});
    r.kinds(K::thisOne, {"este", "esta"});
    r.add("pasado", {.kind = K::last, .postposed = true});
    r.add("pasada", {.kind = K::last, .postposed = true});
    r.kinds(K::within, {"en", "dentro de"});
    r.kinds(K::later, {"despues", "mas tarde"});
    r.kinds(K::after, {"despues de"});
    r.add("hace", {.kind = K::ago, .preposed = true});
    r.kinds(K::hourMark, {"hrs", "hs", "horas"});
    r.kinds(K::at, {"a las", "a la", "sobre las", "hacia las", "antes de las", "despues de las"});
    r.kinds(K::filler, {"el", "de", "del", "la"});
    r.kinds(K::lasting, {"durante", "por"});
    r.add("y media", {.kind = K::clockOffset, .value = 30, .postposed = true});
    r.add("y cuarto", {.kind = K::clockOffset, .value = 15, .postposed = true});
    r.add("menos cuarto", {.kind = K::clockOffset, .value = -15, .postposed = true});
    r.add("en punto", {.kind = K::clockOffset, .postposed = true});
    r.kinds(K::workday, {"dia habil", "dia laborable"});
    r.markers({"el", "la", "los", "las", "es", "y", "de", "del", "en", "fecha", "hoy", "manana", "esta",
               "este", "noche", "tarde", "fue", "con", "para", "por", "que", "tenemos", "hacer", "algo",
               "dentro", "semanas", "dias", "meses", "ano", "algunos", "proximo", "reunion", "estaremos",
               "paso", "nos", "vemos", "lunes", "martes", "miercoles", "jueves", "viernes", "sabado",
               "domingo", "hace", "hay", "al", "las", "dia", "dias", "senor", "nuestra", "cita"});
    r.dayWords({{"primero", 1}, {"dos", 2}, {"tres", 3}, {"cuatro", 4}, {"cinco", 5}, {"seis", 6}, {"siete", 7},
                {"ocho", 8}, {"nueve", 9}, {"diez", 10}, {"once", 11}, {"doce", 12}, {"trece", 13}, {"catorce", 14},
                {"quince", 15}, {"dieciseis", 16}, {"diecisiete", 17}, {"dieciocho", 18}, {"diecinueve", 19},
                {"veinte", 20}, {"veintiuno", 21}, {"veintidos", 22}, {"veintitres", 23}, {"veinticuatro", 24},
                {"veinticinco", 25}, {"veintiseis", 26}, {"veintisiete", 27}, {"veintiocho", 28},
                {"veintinueve", 29}, {"treinta", 30}, {"treinta y uno", 31}});
    r.kinds(K::departure, {"salida", "sale", "ida", "check out", "recogida", "retiro"});
    r.kinds(K::arrival, {"llegada", "llega", "regreso", "vuelta", "check in", "entrada", "devolucion", "entrega"});
    r.kinds(K::durationLabel, {"duracion", "dura", "tiempo estimado", "duracion estimada", "durara", "tarda"});
    r.kinds(K::approximately, {"aproximadamente", "aprox", "unos", "unas", "alrededor de", "cerca de", "como"});
    r.kinds(K::nextTime, {"proxima sesion", "primera sesion", "primera clase", "a partir del", "empezamos el", "comienza el", "inicio el"});
    r.kinds(K::inclusive, {"inclusive", "incluido"});
    r.kinds(K::deadline, {"antes del", "a mas tardar el", "plazo", "fecha limite"});
    r.kinds(K::grace, {"guardar", "guardamos", "guarda", "esperar", "esperamos", "mantenemos"});
    r.kinds(K::doors, {"puertas", "apertura de puertas", "apertura"});
    r.kinds(K::endsAt, {"termina", "terminaremos", "terminamos", "fin", "cierre", "finaliza", "acaba", "hasta las"});
    r.kinds(K::eveningEvent, {"cena", "fiesta", "concierto", "cine", "bar", "copas", "tapas", "esta noche", "noche",
                              "teatro", "despues del trabajo"});
    r.kinds(K::cancelled, {"cancelado", "cancelada", "suspendido", "suspendida", "anulado", "anulada", "aplazado",
                           "aplazada", "previsto", "prevista", "estaba convocada",
                           "estaba convocado", "estaba prevista", "estaba previsto", "originalmente", "en lugar de", "en vez de"});
    r.kinds(K::rescheduled, {"se traslada al", "se traslada para el", "trasladado al", "trasladada al", "pasa al", "nueva fecha",
                             "reprogramado para", "reprogramada para", "ahora", "aplazado al", "aplazada al", "se cambia al"});
    r.postposedKinds(K::rescheduled, {"en su lugar"});
    r.numbers({{"quince", 15}, {"veinte", 20}, {"veinticinco", 25}, {"treinta", 30}, {"cuarenta", 40},
               {"cuarenta y cinco", 45}, {"cincuenta", 50}});
    r.add("y", {.kind = K::minuteJoin, .value = 1, .postposed = true});
    r.add("menos", {.kind = K::minuteJoin, .value = -1, .postposed = true});
    r.kinds(K::monthPart, {"principios de", "comienzos de", "inicios de"}, 1);
    r.kinds(K::monthPart, {"mediados de"}, 2);
    r.kinds(K::monthPart, {"finales de", "fines de", "fin de"}, 3);
    r.list(WordList::street, {"calle", "avenida", "plaza", "paseo", "camino"});
    r.list(WordList::room, {"sala"});
    r.list(WordList::nameJoiner, {"de", "la", "del", "y"});
    r.list(WordList::article, {"el", "la", "los", "las"});
    r.list(WordList::preposition, {"en", "a"});
    r.list(WordList::greeting, {"hola", "estimado", "estimada"});
    r.list(WordList::repeater, {"cada", "todos"});
    r.list(WordList::subjectLabel, {"asunto", "titulo", "evento", "tema", "que"});
    r.list(WordList::placeLabel, {"lugar", "donde", "ubicacion", "direccion", "sitio"});
    r.list(WordList::whenLabel, {"cuando", "fecha", "hora", "horario", "dia", "inicio"});
    r.list(WordList::headerLabel, {"de", "para", "cc", "cco", "enviado"});
    r.list(WordList::sentLabel, {"enviado"});
    r.list(WordList::mailDate, {"fecha"});
    r.list(WordList::wrote, {"escribio"});
    r.list(WordList::signOff, {"saludos", "un", "atentamente", "abrazos", "besos", "gracias", "cordialmente",
                               "muchas"});
    r.list(WordList::closing, {"saludo", "saludos", "abrazo", "gracias", "pronto"});
    r.list(WordList::document, {"billete", "tarjeta", "embarque", "confirmacion", "viaje", "itinerario", "factura",
                                "recibo", "su", "tu"});
    r.list(WordList::replyPrefix, {"re", "rv", "fw"});
    r.list(WordList::titleLead, {"invitacion", "recordatorio", "aviso", "actualizado"});
    r.list(WordList::leftover, {"es", "sera", "tendra", "lugar", "comienza", "empieza", "se", "celebrara",
                                "celebra", "realizara", "cambia", "aplazado", "celebramos", "tendremos", "organizamos", "haremos"});
    r.list(WordList::possessive, {"nuestro", "nuestra", "nuestros", "nuestras"});
    r.list(WordList::abbreviation, {"dr", "dra", "sr", "sra", "srta", "d", "dna", "av", "avda", "c", "n", "no", "num",
                                    "aprox", "pza", "ud", "uds", "tel"});
    r.list(WordList::seat, {"asiento", "plaza", "via", "coche", "vagon", "fila", "puerta", "anden"});
    r.list(WordList::status, {"confirmada", "confirmado", "cancelada", "cancelado"});
    r.list(WordList::leadJoin, {"que", "para"});
    r.list(WordList::personTitle, {"dr", "dra", "sr", "sra", "srta", "don", "dona", "senor", "senora"});
    r.list(WordList::timeBeforePlace, {"hora"});
    return r.take();
}

}  // namespace plumcrest::extraction
