#pragma once

namespace legacy {

// Registers the types that the legacy stack's queued calls and signals carry,
// under the names its signatures use ("std::shared_ptr<account>",
// "QList<std::shared_ptr<measurement>>", "cloud_result", ...). Idempotent.
void register_metatypes();

} // namespace legacy
