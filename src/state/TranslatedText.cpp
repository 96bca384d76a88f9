#include "state/TranslatedText.h"

#include "model/UserText.h"

#include <QCoreApplication>

#include <string>

namespace plumcrest {

QString translatedText(std::string_view english)
{
    static const std::string context(kUserTextContext);
    const std::string key(english);
    return QCoreApplication::translate(context.c_str(), key.c_str());
}

}  // namespace plumcrest
