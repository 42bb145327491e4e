/*
 * Builds the record of the `kxid.broker` package for the weaver, from its class list.
 */
#include <qvkx/metamodel/packages.hpp>

#include <qvkx/metamodel/weaving/class_record.hpp>
#include <qvkx/model/kxid/broker/classes.hpp>

namespace qvkx::weaving {

PackageRecord brokerPackage() {
    return {.name = "kxid.broker", .classes = classRecords(kxid::broker::Classes())};
}

} // namespace qvkx::weaving
