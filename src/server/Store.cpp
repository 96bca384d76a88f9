#include "server/Store.h"

#include <future>
#include <memory>

namespace plumcrest::server {

namespace {

// The promise is shared with the completion: the store thread may still be inside set_value
// when the waiting caller has already returned.
std::optional<ConversionCounts> waitFor(const std::function<void(Store::Completion)>& submit)
{
    auto outcome = std::make_shared<std::promise<std::optional<ConversionCounts>>>();
    auto future = outcome->get_future();
    submit([outcome](std::optional<ConversionCounts> counts, std::exception_ptr error) {
        if (error) {
            outcome->set_exception(error);
        } else {
            outcome->set_value(counts);
        }
    });
    return future.get();
}

}  // namespace

void Store::recordInstall(const InstallRecord& install)
{
    waitFor([&](Completion done) { submitInstall(install, std::move(done)); });
}

std::optional<ConversionCounts> Store::recordConversion(const std::string& keyHash, const std::string& day,
                                                        const std::string& week)
{
    return waitFor([&](Completion done) { submitConversion(keyHash, day, week, std::move(done)); });
}

}  // namespace plumcrest::server
