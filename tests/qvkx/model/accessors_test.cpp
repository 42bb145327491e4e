// The static accessors and query members that the library's classes offer, and those that they must not:
// only element relations and single texts, truth values and enumerations can be constrained in a query.

#include <qvkx/data_adapter.hpp>

#include <gtest/gtest.h>

namespace {

using namespace kx::data::adapter;
using namespace kxid;
using namespace kxid::broker;

template <class X>
concept NamesItsName = requires { X::name(); };
template <class X>
concept NamesAnEntityObject = requires { X::entityObject(); };
template <class X>
concept NamesAHostValue = requires { X::kXValue(); };
template <class X>
concept NamesACache = requires { X::dataCache(); } || requires { X::conditionalCache(); };
template <class X>
concept NamesConditionControls = requires { X::conditionControls(); };
template <class X>
concept QueriesConditionControls = requires(typename X::Constrainables& query) { query.conditionControls; };
template <class X>
concept QueriesMetaData = requires(typename X::Constrainables& query) { query.metaDataCache; };

static_assert(NamesAnEntityObject<DiscoveredEntity> && !NamesItsName<DiscoveredEntity>,
              "a derived text has no accessor");
static_assert(NamesItsName<Opaque> && !NamesAHostValue<Opaque>, "a host value has no accessor");
static_assert(!NamesACache<DataContainer> && !NamesConditionControls<DataContainer>,
              "workspaces and text collections have no accessor");
static_assert(QueriesMetaData<DataContainer> && !QueriesConditionControls<DataContainer>);

TEST(Accessors, OfAnInheritedPropertyAreTheSubclasssOwnAndNameTheSameProperty) {
    const auto expectOwn = [](const auto& own, const auto& inherited) {
        EXPECT_NE(static_cast<const void*>(&own), static_cast<const void*>(&inherited));
        EXPECT_EQ(own.getProperty(), inherited.getProperty());
    };
    expectOwn(OpaqueCopy::name(), Opaque::name());
    expectOwn(EntityKind::enumValue(), DynamicEnumValue::enumValue());
    expectOwn(EntityKind::literals(), DynamicEnumValue::literals());
    EXPECT_EQ(Opaque::name().getProperty(), Opaque::metaClass()->findProperty(u"Name"));
}

} // namespace
