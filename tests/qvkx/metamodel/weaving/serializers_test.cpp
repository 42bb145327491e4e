#include <qvkx/data_adapter.hpp>

#include <testing/errors.hpp>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace kx::data::adapter {
namespace {

using namespace rz::zero;

template <class T>
const meta::PropertySerializer& serializerOf(const std::string& key = "") {
    return *meta::PropertySerializerRegistry::getInstance()->getPropertySerializer(metaTypeOf<T>(), key);
}

TEST(Serializers, AnEnumerationHasThreeTextForms) {
    const struct {
        std::string key;
        std::u16string known, unknown;
        std::vector<std::u16string> refused;
    } forms[] = {{"", u"HardError", u"", {u"", u"harderror", u"6"}},
                 {"ID", u"6", u"-3", {u"", u"8", u" 6", u"HardError"}},
                 {"PublicID", u"HardError", u"", {u"", u"6"}}};
    const meta::Type& type = metaTypeOf<AdapterDiagnostic>();
    for (const auto& form : forms) {
        SCOPED_TRACE(form.key);
        const auto& serializer = serializerOf<AdapterDiagnostic>(form.key);
        EXPECT_EQ(serializer.serializeValue(Value::of(AdapterDiagnostic::HardError)), form.known);
        EXPECT_EQ(serializer.serializeValue(Value::of(AdapterDiagnostic(-3))), form.unknown);
        EXPECT_EQ(serializer.parseValue(form.known, type), Value::of(AdapterDiagnostic::HardError));
        for (const auto& text : form.refused)
            EXPECT_THROW(serializer.parseOptionalValue(text, type), boost::bad_lexical_cast);
        EXPECT_RAISES(serializer.serializeValue(Value::of(ChangeType::Create)),
                      rz0::messages::CannotCastIncompatibleTypes);
    }
}

TEST(Serializers, CombineItemsIntoContainersOfTheirOwn) {
    using enum ChangeType;
    const auto& serializer = serializerOf<ChangeType>();
    const std::vector items{Value::of(Delete), Value::of(Create), Value::of(Delete)};
    const Value sequence = serializer.combineAsUnmanagedSequenceValue(serializer.getType(), items);
    const Value set = serializer.combineAsUnmanagedSetValue(serializer.getType(), items);
    EXPECT_EQ(sequence.extract(), items);
    EXPECT_EQ(set.getValue<std::set<ChangeType>>(), (std::set{Create, Delete}));
    EXPECT_EQ(*static_cast<const std::uint64_t*>(items[0].getPayload()), 2u);
}

TEST(Serializers, PointersAreNeverWrittenOut) {
    const auto& workspaces = serializerOf<WorkspacePtr>();
    EXPECT_EQ(workspaces.serializeValue(Value::of(inCreateWorkspace(1))), u"");
    EXPECT_EQ(workspaces.parseValue(u"anything", workspaces.getType()).getValue<WorkspacePtr>(), nullptr);

    const auto& models = serializerOf<Model>();
    EXPECT_RAISES(models.combineAsUnmanagedSetValue(models.getType(), {}), rz0::messages::InvalidValue);
    EXPECT_RAISES(models.createDefaultValue(Model::metaClass()), rz0::messages::CannotCastIncompatibleTypes);
}

} // namespace
} // namespace kx::data::adapter
