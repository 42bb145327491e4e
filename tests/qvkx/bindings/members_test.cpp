// Scripts are written against these listings: each class with its own members, in order.

#include <testing/scripts.hpp>

#include <gmock/gmock.h>

#include <map>

namespace {

using namespace qvkx::host;
using brel::COSClass;
using brel::COSPackage;

/// Types go by their last name, and the plain ones by a short one. "self" is the class itself.
std::string spell(const ScriptType& type, const std::string& self = {}) {
    const std::map<std::string, std::string> shortNames{{"BrelFactoryString scalar", "text"},
                                                        {"BrelFactoryString vector", "texts"},
                                                        {"logical scalar", "logical"},
                                                        {self, "self"}};
    if (const auto found = shortNames.find(type.name()); found != shortNames.end())
        return found->second;
    const auto [package, lastName] = splitQualifiedName(type.name());
    EXPECT_TRUE(package.empty() || COSClass::getClass(type.name())) << type.name();
    return std::string(lastName);
}

/// A "-" marks a hidden member and a "?" an optional input. The two members of every class go by a word.
std::string spell(const Method& method) {
    const Signature& signature = method.signature.value();
    std::string inputs;
    for (std::size_t index = 0; index < signature.inputs.size(); ++index) {
        inputs += (index ? ", " : "") + spell(signature.inputs[index], method.owner->name());
        inputs += index + signature.optionalInputs >= signature.inputs.size() ? "?" : "";
    }
    const char* kinds[] = {"new ", "", "static "};
    const std::string line = std::string(method.hidden ? "-" : "") + kinds[static_cast<int>(method.kind)] +
                             method.name + '(' + inputs + ") " +
                             spell(signature.result, method.owner->name()) + signature.argumentNames;
    if (line ==
        "new " + method.owner->definition().shortName() + "(Model, any?, any?) selfmodel opt_init opt_uuid")
        return "constructor";
    return line == "static StaticMetaClass() Class" ? "StaticMetaClass" : line;
}

std::string listing(const char* packageName) {
    std::string text = "\n";
    COSPackage& package = *COSPackage::getPackage(packageName);
    for (const std::string& name : package.classNames()) {
        const ClassDefinition& definition = package.getClass(name)->definition();
        text += (definition.hidden ? "-" : "") + name + " < " + spell(definition.superclasses.at(0));
        text += definition.abstract ? ", abstract\n" : "\n";
        for (const EnumerationMember& member : definition.members)
            text += "  " + member.name + " = " + std::to_string(member.value) + '\n';
        for (const Property& property : definition.properties)
            text += (property.hidden ? "  -" : "  ") + property.name + ": " + spell(property.type) +
                    (property.setter ? "\n" : ", read-only\n");
        for (const Method& method : definition.methods)
            text += "  " + spell(method) + '\n';
    }
    return text;
}

const std::string adapterMethods = R"(
  getName(self) text
  getSupportedExtensions(self) texts
  getSupportedEntityKinds(self) EntityKind
  anySupported(self, EntityKind) logical
  isReady(self, Resource) logical
  getCheckSum(self, Resource) text
  getResourceToExternalSources(self, Resource, Model) Resource
  isURIReady(self, text) logical
  getCheckSumURI(self, text) text
  getURIToExternalSources(self, text) texts
  getType(self) AdapterType)";

const std::string enumerationMethods = R"(
  -getValue(self) int32 scalar
  -getLiteral(self) text
  -getPublicIdentifier(self) text)";

using ScriptMembers = qvkx::test::ScriptTest;

// clang-format off
TEST_F(ScriptMembers, OfTheAdapterPackage) {
    EXPECT_EQ(listing("kx.data.adapter"), R"(
Adapter < ModelElement, abstract
  StaticMetaClass)" + adapterMethods + R"(
-AdapterCacheV2 < ModelElement
  constructor
  StaticMetaClass
  -removeCPPAdapterFromCache(self, text) logical
  -getAllAdapterQualifiers(self) texts
  -static getInstance() self
AdapterConfig < ModelElement
  adapterName: text
  section: text
  adapterType: AdapterType
  supportsReading: logical
  supportsWriting: logical
  constructor
  StaticMetaClass
AdapterError < ModelElement
  ErrorMessage: text
  constructor
  StaticMetaClass
  setError(self, AdapterDiagnostic, text, text, text) void
  getId(self) AdapterDiagnostic
  getAdapterName(self) text
  getSource(self) text
AdapterManager < ModelElement
  constructor
  StaticMetaClass
  static registerAdapter(any) void
  static getAdaptersForSourceKind(text) any
  static removeAdapterRegistration(any) void
  static clearRegistrationsForSourceKind(text) void
  static clearAllRegistrations(text) void
  static captureDefaults(text) void
  static restoreDefaults(text) void
  static getSupportedSourceKinds(text) texts
  static hasAdapterForSource(text) logical
  static hasAdapterForSourceKind(text) logical
  static getDisplayList(text) texts
  -static registerPelkorAdapter(text, text) void
  -static getPelkorAdaptersForSourceKind(text) texts
  -static getAllAdaptersForSourceKind(text) Adapter
  -static removeAdapterRegistrationByName(text, logical, texts) void
AdapterManagerV2 < ModelElement
  constructor
  StaticMetaClass
  -static unregisterAdapterByName(text) logical
  -static registerValueSrcAdapter(text) logical
  -static isExtensionRegistered(text) logical
  -static getAllRegisteredAdapterNames() texts
  -static getAllOpenedAdapterNamesWithSection() texts
  -static closeAdapterbyNamesWithSection(text) logical
  static doesSourceExist(text) logical
  static hasReadingAdapters(text) logical
  static hasWritingAdapters(text) logical
  static getAdapterConfig(text, Model) AdapterConfig
  static openSource(text, text, char) logical
  static getChecksum(text, text) text
  static getExternalSources(text, text) texts
  static getData(text, text, DataContainer, text, Model) AdapterError
  static getConditionalData(text, text, DataContainer, ConditionControlChangeReport, text, Model) AdapterError
  static writeData(text, text, DataContainer, ChangeReport, Model) AdapterError
  static closeSource(text, text, char) logical
AdapterRegistry < ModelElement
  constructor
  StaticMetaClass
  static getInstance(text) self
  addRegistration(self, ResourceKind, Adapter, logical?) void
  setRegistration(self, ResourceKind, Adapter) void
  clearRegistration(self, ResourceKind) void
  clearAllRegistration(self) void
  getEntityKindLiterals(self) DynamicEnumLiterals
  getResourceKindLiterals(self) DynamicEnumLiterals
  getSupportedEntitiesForSource(self, Resource) EntityKind
  getSupportedEntitiesForSourceURI(self, text) EntityKind
  addResourceKind(self, text) void
  setResourceKind(self, texts) void
  removeResourceKind(self, text) void
  clearResourceKind(self) void
  init(self) void
  captureDefaults(self) void
  restoreDefaults(self) void
  clearDefaults(self) void
  removeAdapterRegistrationByNameAndType(self, text, logical, texts) void
  getAdapters(self, ResourceKind) Adapter
  getAdaptersForReading(self, Resource) Adapter
  getAdaptersForReadingURI(self, text) Adapter
  getAdaptersForWriting(self, Resource) Adapter
  getAdaptersForWritingURI(self, text) Adapter
  getDisplayList(self) texts
  getSupportedExtensions(self) texts
  getEntityKindValue(self, text) EntityKind
  isAdapterRegisteredByName(self, text) logical
  getAllAdapterNames(self) texts
  unregisterAdapterByName(self, text) logical
  isAdapterRegisteredByExtension(self, text) logical
AdapterRegistryEntry < ModelElement
  ResourceKindString: text
  Adapter: Set, read-only
  constructor
  createIntoAdapter(self, any?, char?) Adapter
  StaticMetaClass
-AdapterRegistryV2 < ModelElement
  constructor
  StaticMetaClass
  -unregisterCPPAdapter(self, text) logical
  -getDisplayList(self) texts
  -getAllAdapterNames(self) texts
  -isAdapterRegisteredByName(self, text) logical
  -isAdapterRegisteredByExtension(self, text) logical
  -static getInstance() self
CPPAdapter < Adapter
  constructor
  StaticMetaClass)" + adapterMethods + R"(
-CPPAdapterV2Entry < ModelElement
  -AdapterName: text, read-only
  constructor
  StaticMetaClass
  -setName(self, text) void
-ChangeReport < ModelElement
  -changes: Set, read-only
  constructor
  createIntoChanges(self, any?, char?) ChangeTuple
  StaticMetaClass
-ChangeTuple < ModelElement
  -x: ChangeType
  -id: text
  constructor
  StaticMetaClass
ConditionControlChangeEntry < ModelElement
  name: text
  previousValue: text
  constructor
  StaticMetaClass
ConditionControlChangeReport < ModelElement
  Variants: Set, read-only
  constructor
  createIntoVariants(self, any?, char?) ConditionControlChangeEntry
  StaticMetaClass
-DataContainer < ModelElement
  -ConditionControls: PrimitiveSet, read-only
  -MetaDataCache: Set, read-only
  constructor
  createIntoMetaDataCache(self, any?, char?) MetaDataEntry
  StaticMetaClass
  -destroyContainer(self) void
BRELAdapter < Adapter
  BRELClassName: text
  constructor
  StaticMetaClass
  getPELKORObjectInVqArray(self) any)" + adapterMethods + R"(
-MetaDataEntry < ModelElement
  -name: text
  -value: ModelElement
  constructor
  createIntoValue(self, any?, char?) ModelElement
  StaticMetaClass
-TestCacheManager < ModelElement
  constructor
  StaticMetaClass
  -openConnection(self, text, text) logical
  -refreshData(self, text, text) logical
  -closeConnection(self, text, text) logical
  -getItem(self, text, text, text) any
  -getConditionalItem(self, text, text, text) any
  -putItem(self, text, text, text, any) void
  -save(self, text, text) logical
  -registerTestAdapter(self, text) void
  -unregisterTestAdapter(self, text) void
-TestSourceWorkspacePair < ModelElement
  -sourceSection: text
  -cacheObject: DataContainer
  constructor
  StaticMetaClass
  -clearDataCache(self) void
AdapterDiagnostic < int32
  NoDiagnostic = 0
  GenericFailure = 1
  Unsupported = 2
  Inaccessible = 3
  NoPermission = 4
  UnrecognizedFormat = 5
  HardError = 6
  AmbiguousSource = 7
  new AdapterDiagnostic(any) self)" + enumerationMethods + R"(
AdapterType < int32
  CPPAdapter = 0
  BRELAdapter = 1
  new AdapterType(any) self)" + enumerationMethods + R"(
-ChangeType < int32
  Create = 0
  Modify = 1
  Delete = 2
  new ChangeType(any) self)" + enumerationMethods + "\n");
}
// clang-format on

TEST_F(ScriptMembers, OfTheEntityPackage) {
    EXPECT_THAT(listing("kxid"), testing::StartsWith(R"(
DiscoveredEntity < ModelElement
  EntKind: EntityKind
  EntityObject: ModelElement
  IDWithinSource: text
  Name: text, read-only
  -isFunction: logical, read-only
  -isFunctionType: logical, read-only
  constructor
  StaticMetaClass
  isOpaque(self) logical
  getOpaqueObject(self) Opaque
EntityObjectUtils < ModelElement
  constructor
  StaticMetaClass
  static getName(ModelElement) text
  static isFunction(EntityKind) logical
  static isOpaque(ModelElement, EntityKind) logical
  static getOpaqueObject(ModelElement, EntityKind) Opaque
  static isObjectOpaque(ModelElement) logical
  static convertToOpaqueObject(ModelElement) Opaque
Opaque < ModelElement
  Name: char
  KXValue: any
  constructor
  StaticMetaClass
  setKxValue(self, any) void
  cloneToOtherModel(self, Model) self
  getKxValue(self) any
OpaqueCopy < Opaque
  KXValueCopy: any
  constructor
  StaticMetaClass
  setKxValue(self, any) void
  getKxValue(self) any
  cloneToOtherModel(self, Model) Opaque
DiscoveredEntityInfo < Heterogeneous
)"));
}

TEST_F(ScriptMembers, OfTheBrokerPackage) {
    EXPECT_EQ(listing("kxid.broker"), R"(
DynamicEnumLiterals < ModelElement
  RestrictToAllowedLiterals: logical
  AllowedLiterals: PrimitiveSet, read-only
  constructor
  StaticMetaClass
  isValidLiteral(self, text) logical
DynamicEnumValue < ModelElement, abstract
  StaticMetaClass
  getValue(self) text
  setValue(self, text) void
  isEqual(self, self) logical
  init(self, DynamicEnumLiterals) void
EntityKind < DynamicEnumValue
  constructor
  StaticMetaClass
EntityKindEntry < ModelElement
  Key: text
  EntKind: EntityKind
  constructor
  createIntoEntKind(self, any?, char?) EntityKind
  StaticMetaClass
Resource < ModelElement
  resourceKindTag: text
  constructor
  StaticMetaClass
  setInGenericFormat(self, text) void
  getInNativeFormat(self) text
  getInGenericFormat(self) text
  isFile(self) logical
  isFolder(self) logical
  isResolved(self) logical
  isValueOverrideSource(self) logical
  doContentsNeedCaching(self) logical
  setAsValueOverrideSource(self) void
  isWithinScope(self, self) logical
  getResolvedResources(self, Model) self
  getResourceKind(self, Model) ResourceKind
  static createResourceFromURI(text, Model) self
  static toGenericForm(text) text
  static toNativeForm(text) text
  static removeTag(text) text
  static extractTag(text) text
  static getFileNameWithExtension(text) text
  static getExtension(text) text
ResourceKind < DynamicEnumValue
  constructor
  StaticMetaClass
  setValue(self, text) void
URIOperations < ModelElement
  constructor
  StaticMetaClass
  static getSourceUri(text) text
  static getInGenericFormat(text) text
  static getInNativeFormat(text) text
  static isFile(text) logical
  static isFolder(text) logical
  static isFilePath(text) logical
  static isResolved(text) logical
  static exists(text) logical
  static isReadable(text) logical
  static doContentsNeedCaching(text) logical
  static isWithinScope(text, text) logical
  static getResourceKindTag(text) text
  static getResourceKind(text, Model) ResourceKind
  static toGenericForm(text) text
  static toNativeForm(text) text
  static removeTag(text) text
  static extractTag(text) text
  static getFileNameWithExtension(text) text
  static getExtension(text) text
  static getResolvedURIs(text) texts
  static removeValueOverrideSrcTag(text) text
  static extractValueOverrideSrcTag(text) text
  static isValueOverrideSource(text) logical
  static addAsValueOverrideSourceTag(text) text
)");
}

} // namespace
