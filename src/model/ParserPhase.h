#pragma once

namespace plumcrest {

// Phase of the quick-event flow, in the order the flow moves through them.
enum class ParserPhase { idle, capturing, parsing, ready, failed };

}  // namespace plumcrest
