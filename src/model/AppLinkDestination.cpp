#include "model/AppLinkDestination.h"

#include <plumcrest/BuildConfig.h>

namespace plumcrest::AppLinkDestination {

const std::string& about()
{
    static const std::string address = std::string(build::kSiteAddress);
    return address;
}

const std::string& reportBugs()
{
    static const std::string address = std::string(build::kSiteAddress) + "/contact-us/";
    return address;
}

}  // namespace plumcrest::AppLinkDestination
