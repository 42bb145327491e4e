/*
 * Checks how model elements and models pass into script arrays and back. Wrapping binds an element
 * to a script object whose class follows from the element's metaclass, and unwrapping recovers the
 * element or an empty handle. Lists take the common class of their elements unless a class is
 * declared. A model is wrapped separately, and its object can outlast the model itself.
 */
#include <qvkx_host/host.hpp>

#include <testing/errors.hpp>

#include <gmock/gmock.h>

namespace {

using namespace qvkx::host;
using namespace rz::zero;
using brel::factory::basic::BindingRegistry;
using component_PELKOR::catalog_class::key_InvalidHandle;

TEST(ScriptElements, HaveOneObjectOfTheirOwnClassAtATime) {
    // Other objects may already be bound, so the counts are compared with this starting value.
    const std::size_t bindings = BindingRegistry::size();
    const ModelElement element = Model::metaClass();
    {
        const ArrayPtr first = wrapElement(element);
        // Wrapping the element again while first is alive gives an equal object and adds no second
        // binding.
        EXPECT_TRUE(vqIsEqual(first.get(), wrapElement(element).get()));
        EXPECT_EQ(BindingRegistry::size(), bindings + 1);
        EXPECT_EQ(vqGetClassName(first.get()), "rz.zero.meta.Class");
        EXPECT_EQ(vqArrayToStdString(getProperty(first, "qualifiedName").get()), "rz.zero.Model");
        EXPECT_EQ(unwrapElement<meta::Type>(first.get()), element);
        // Asking for a type the element does not have gives an empty handle and no exception.
        EXPECT_TRUE(unwrapElement<meta::Package>(first.get()).isEmpty());
    }
    // The binding goes when the last array leaves the block.
    EXPECT_EQ(BindingRegistry::size(), bindings);
}

TEST(ScriptElements, ListsHaveTheCommonClassAndNothingHasTheDeclaredOne) {
    const std::vector<ModelElement> types{Model::metaClass(), meta::StandardTypes::stringMeta()};
    const ArrayPtr row = wrapElementArray(types);
    // One element is a Class and the other is not, so the row falls back to Type, which covers
    // both.
    EXPECT_EQ(vqGetClassName(row.get()), "rz.zero.meta.Type");
    EXPECT_EQ(unwrapElementArray(row.get()), types);

    const meta::Class& declared = meta::Enum::metaClass();
    // With no element to take a class from, the declared one is used, and the result is still
    // empty.
    for (const ArrayPtr& nothing : {wrapElement({}, declared), wrapElementArray({}, declared)}) {
        EXPECT_TRUE(vqIsEmpty(nothing.get()) && vqIsClass(nothing.get(), "rz.zero.meta.Enum"));
        EXPECT_TRUE(modelElementFromVqArray(nothing.get()).isEmpty());
    }
    EXPECT_TRUE(modelElementFromVqArray(vqCreateString("text").get()).isEmpty());
}

TEST(ScriptElements, ListsKeepThePlaceAndTheClassOfAnEmptyHandle) {
    const std::vector<ModelElement> elements{Model::metaClass(), {}, meta::StandardTypes::stringMeta()};
    const ArrayPtr row = wrapElementArray(elements, meta::Type::metaClass());
    EXPECT_EQ(vqGetN(row.get()), 3);
    EXPECT_EQ(vqGetClassName(row.get()), "rz.zero.meta.Type");
    EXPECT_EQ(unwrapElementArray(row.get()), elements);

    // One empty handle is an array of one element, unlike an empty list. Its properties can be
    // found by class, but reading them needs a live element.
    const ArrayPtr none = wrapElementArray(std::vector<ModelElement>(1), meta::Enum::metaClass());
    EXPECT_TRUE(!vqIsEmpty(none.get()) && vqIsClass(none.get(), "rz.zero.meta.Enum"));
    EXPECT_RAISES(getProperty(none, "UUID"), key_InvalidHandle);
    EXPECT_RAISES(getProperty(none, "qualifiedName"), key_InvalidHandle); // a subclass's own property
    EXPECT_RAISES(setProperty(none, "UUID", vqCreateNumericScalar(1)),
                  key_InvalidHandle); // not ReadOnlyProperty
}

TEST(ScriptModel, LivesAsLongAsItsObject) {
    const ArrayPtr model = call("rz.zero.Model");
    EXPECT_EQ(uuidFromText(vqArrayToString_UTF16(getProperty(model, "UUID").get())),
              unwrapModel(model.get())->getUuid());
    EXPECT_TRUE(modelElementFromVqArray(model.get()).isEmpty());
    // Destroys the model under its object; the array remains, but every later access must notice.
    // The handle is checked before the property's write access, hence InvalidHandle.
    unwrapModel(model.get())->destroy();
    EXPECT_RAISES(getProperty(model, "UUID"), key_InvalidHandle);
    EXPECT_RAISES(setProperty(model, "UUID", vqCreateNumericScalar(1)),
                  key_InvalidHandle); // not ReadOnlyProperty
}

} // namespace
