/*
 * Builds the record of the `kx.data.adapter` package for the weaver. Its classes and enumerations
 * come from the lists in the model header. The primitive types are written out by hand, each with
 * two names, a UUID and its C++ type.
 */
#include <qvkx/metamodel/packages.hpp>

#include <qvkx/metamodel/weaving/class_record.hpp>
#include <qvkx/metamodel/weaving/value_type_record.hpp>
#include <qvkx/model/kx/data/adapter/classes.hpp>

namespace qvkx::weaving {

// The using directive makes `Classes` and `Enumerations` mean this package's own lists.
// `kxsvDiagnostic` gives its `typeid` directly, where the other primitive types go through
// `transientPrimitive`.
PackageRecord adapterPackage() {
    using namespace kx::data::adapter;
    // clang-format off
    std::vector<PrimitiveTypeRecord> primitiveTypes{
        transientPrimitive<CPPAdapterV2Ptr>(
            "CPPAdapterV2Ptr", "CPPAdapterV2Ptr", "44b39a66-899a-335f-b811-4f8a25b28566"),
        transientPrimitive<DictAdapterPtr>(
            "DictAdapterPtr", "DictionaryAdapterPtr", "1cbd4c0c-745d-3f40-a340-578c10946f35"),
        transientPrimitive<rz::zero::Model>(
            "RZModel", "rz::zero::Model", "a9816dc6-6b61-3b7f-b659-40b2d3bd83c2"),
        transientPrimitive<WorkspacePtr>(
            "WorkspacePtr", "inWorkSpacePointer", "fe62d7e5-a4cb-3746-8e12-0582702a2cb9"),
        {"kxsvDiagnostic", "kxsvDiagnostic", "4a2ad288-fe9d-3e63-afd2-10e3b21a8a25", typeid(kxsvDiagnostic)}};
    // clang-format on
    return {.name = "kx.data.adapter",
            .classes = classRecords(Classes()),
            .primitiveTypes = std::move(primitiveTypes),
            .enumerations = enumerationRecords(Enumerations())};
}

} // namespace qvkx::weaving
