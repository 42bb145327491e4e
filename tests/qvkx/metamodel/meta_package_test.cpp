#include <qvkx/data_adapter.hpp>
#include <qvkx/metamodel/weaving/weaver.hpp>

#include <testing/errors.hpp>

#include <fstream>
#include <set>

namespace {

using namespace rz::zero::meta;
using fl::i18n::toUtf8;
using rz::zero::ValueFlags;

const std::vector<NamedElement>& handles() {
    return MetaPackageKx_data_adapter::getInstance().getHandles();
}

std::string flag(bool isSet, const std::string& name) {
    return isSet ? " " + name : "";
}

std::string nameOf(const NamedElement& element) {
    return " " + toUtf8(element->getName());
}

std::string typeAndBounds(const TypedElement& element) {
    if (!element->getType())
        return " void";
    const auto upper = element->getUpper();
    return nameOf(element->getType()) + " " + std::to_string(element->getLower()) + ".." +
           (upper == element->unbounded ? "*" : std::to_string(upper));
}

std::string describe(const Property& property) {
    static const std::map<ValueFlags, std::string> shapes{
        {ValueFlags::Optional, " optional"}, {ValueFlags::Single, " single"},     {ValueFlags::List, " list"},
        {ValueFlags::Set, " set"},           {ValueFlags::Multimap, " multimap"}, {ValueFlags::Map, " map"}};
    const Property& key = property->getQualifiedBy();
    const auto& defaultValue = property->getDefaultValue();
    return "property" + nameOf(property) + nameOf(property->getType()) +
           shapes.at(property->getValueFlags()) + (key ? " key=" + toUtf8(key->getName()) : "") +
           flag(property->getIndex(), "index=" + std::to_string(property->getIndex())) +
           flag(property->isComposite(), "containment") +
           flag(!property->isPublicAccessor() && !property->isPublicMutator(), "non-public") +
           flag(property->isOrdered(), "ordered") + flag(property->isUnique(), "unique") +
           flag(property->isReadOnly(), "read-only") + flag(property->isTransient(), "transient") +
           flag(property->isBrelHidden(), "hidden") + flag(property->isDerived(), "derived") +
           (defaultValue ? " default=\"" + toUtf8(*defaultValue) + '"' : "");
}

std::string describe(const NamedElement& element) {
    const std::string qualified = " " + toUtf8(element->getQualifiedName());
    const std::string tail = flag(element->isBrelHidden(), "hidden") + " " + toUtf8(element->identifier());
    if (Package::cast(element))
        return "package" + (element->getOwner() ? qualified : " (root)" + tail);
    if (const auto type = Class::cast(element))
        return "class" + qualified + nameOf(type->getSuperclass()) + flag(type->isAbstract(), "abstract") +
               tail;
    if (const auto type = PrimitiveType::cast(element))
        return "primitive" + nameOf(type) + (type == StandardTypes::stdstringMeta() ? "" : tail);
    if (Enum::cast(element))
        return "enumeration" + qualified + tail;
    if (const auto literal = EnumLiteral::cast(element))
        return "literal" + nameOf(literal) + " " + std::to_string(literal->getValue());
    if (const auto operation = Operation::cast(element))
        return "operation" + nameOf(operation) + typeAndBounds(operation) +
               flag(operation->isStatic(), "static") + flag(!operation->isPublic(), "non-public") +
               flag(operation->isAbstract(), "abstract");
    if (const auto argument = Argument::cast(element))
        return "argument" + nameOf(argument) + typeAndBounds(argument) +
               flag(argument->isOrdered(), "ordered") + (argument->isInput() ? " in" : " out");
    return describe(Property::cast(element));
}

TEST(MetaPackage, HoldsExactlyTheListedElementsAtTheirPositions) {
    std::ifstream listing(QVKX_TESTS_FOLDER "/qvkx/metamodel/listing.txt");
    std::size_t position = 0;
    for (std::string line; std::getline(listing, line); ++position)
        ASSERT_EQ(std::to_string(position) + " " + describe(handles().at(position)), line);
    EXPECT_EQ(position, handles().size());
}

TEST(MetaPackage, IdentifiersAreDistinctAndTheSameInEveryRun) {
    std::set<boost::uuids::uuid> nameBased;
    std::uint64_t digest = 0;
    for (const NamedElement& element : handles()) {
        if (element->getUuid().version() != boost::uuids::uuid::version_name_based_md5)
            continue;
        nameBased.insert(element->getUuid());
        for (const std::uint8_t byte : element->getUuid())
            digest = qvkx::host::combineHash(digest, byte);
    }
    EXPECT_EQ(nameBased.size(), 558u);
    EXPECT_EQ(digest, 5658318785409260826u) << "stored references to the metamodel would break";
    EXPECT_EQ(handles()[5]->identifier(), u"7264ab3c-b7e0-30ae-a057-57e47678f56f");
    EXPECT_EQ(handles()[213]->identifier(), u"98e85a72-db79-351b-92b4-ab807c1b8148");
}

TEST(MetaPackage, TheRootIsUnnamedAndImportsOnlyTheHostsPackage) {
    const Package root = Package::cast(handles()[0]);
    EXPECT_EQ(root->getName(), u"");
    EXPECT_TRUE(root->getUri().ends_with(u"/rz0/kx_data_adapter/Y1904c"));
    EXPECT_EQ(root->getImportedPackageURIs(),
              std::vector<std::u16string>{std::u16string(AbstractMetaPackage::hostPackageUri)});
    EXPECT_TRUE(AbstractMetaPackage::hostPackageUri.ends_with(u"/rz0/meta/19700101"));
}

TEST(MetaPackage, IsRegisteredUnderItsNamesWithItsInvokersAndSerializers) {
    const MetaRegistry& registry = *MetaRegistry::getInstance();
    const Package root = Package::cast(handles()[0]);
    EXPECT_EQ(registry.getRootPackage(root->getUri()), root);
    EXPECT_EQ(Package::cast(handles()[457])->getUri(), root->getUri() + u"/kxid.broker");
    EXPECT_EQ(registry.getType(u"kxid::Opaque"), handles()[446]);
    EXPECT_EQ(registry.getType(u"kxid.Opaque"), kxid::Opaque::metaClass());
    EXPECT_EQ(registry.getType(u"DictionaryAdapterPtr"), handles()[401]);
    EXPECT_TRUE(registry.isCorrectTypeForTypeId(registry.getPrimitiveType(u"inWorkSpacePointer"),
                                                typeid(kx::data::adapter::WorkspacePtr).name()));

    int invokers = 0, serializers = 0;
    for (const NamedElement& element : handles()) {
        if (const auto operation = Operation::cast(element))
            invokers += operation->getInvoker() != nullptr;
        for (const char* key : {"", "ID", "PublicID"})
            if (const Type type = Type::cast(element); type && type != StandardTypes::stdstringMeta())
                serializers +=
                    PropertySerializerRegistry::getInstance()->getPropertySerializer(type, key) != nullptr;
    }
    EXPECT_EQ(invokers, 93);
    EXPECT_EQ(serializers, 13);
    EXPECT_RAISES(root->setName(u"changed"), rz0::messages::ModelFrozen);
}

TEST(MetaPackage, AWeaveThatMissesAHostTypeLeavesNothingAndCanBeTriedAgain) {
    using namespace qvkx::weaving;
    const auto attempt = [](std::string_view hostType) {
        const PackageRecord packages[] = {{.name = "retried", .hostTypes = {hostType}}};
        return weave({"00000000-0000-3000-8000-000000000020", "test:retried", packages});
    };
    const MetaRegistry& registry = *MetaRegistry::getInstance();
    const std::size_t before = registry.getModel()->size();
    EXPECT_RAISES(attempt("NoSuchString"), rz0::messages::NoSuchType);
    EXPECT_EQ(registry.getModel()->size(), before);
    EXPECT_FALSE(registry.getRootPackage(u"test:retried"));

    EXPECT_EQ(attempt("StdString").back(), StandardTypes::stdstringMeta());
    EXPECT_TRUE(registry.getRootPackage(u"test:retried"));
}

} // namespace
