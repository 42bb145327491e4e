/*
 * Builds the record of the `kxid` package: its classes and the host type `StdString`.
 */
#include <qvkx/metamodel/packages.hpp>

#include <qvkx/metamodel/weaving/class_record.hpp>
#include <qvkx/model/kxid/classes.hpp>

namespace qvkx::weaving {

PackageRecord entityPackage() {
    return {.name = "kxid", .classes = classRecords(kxid::Classes()), .hostTypes = {"StdString"}};
}

} // namespace qvkx::weaving
