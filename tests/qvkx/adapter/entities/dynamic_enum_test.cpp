#include <qvkx/model/kxid/broker/entity_kind.hpp>
#include <qvkx/model/kxid/broker/resource_kind.hpp>

#include <testing/errors.hpp>

namespace {

using namespace kxid::broker;

TEST(DynamicEnum, TakesOnlyWhatItsLiteralsAllowAtTheTime) {
    const auto model = rz::zero::Model::createTransientModel();
    const auto literals = DynamicEnumLiterals::create(model);
    const auto entityKind = EntityKind::create(model);
    const auto resourceKind = ResourceKind::create(model);
    EXPECT_RAISES(entityKind->setValue(u"a"), rz0::messages::InvalidValue);
    entityKind->init(literals);
    resourceKind->init(literals);
    entityKind->setValue(u"a");

    literals->setRestrictToAllowedLiterals(true);
    EXPECT_THROW(entityKind->setValue(u"b"), std::invalid_argument);
    EXPECT_EQ(qvkx::test::errorText([&] { entityKind->setValue(u"b"); }), "Invalid Value");
    EXPECT_EQ(qvkx::test::errorText([&] { resourceKind->setValue(u"a"); }), "Not a valid Resource Type.");
    EXPECT_FALSE(resourceKind->isEqual(entityKind));

    literals->getAllowedLiteralsMutable().insert(u"a");
    resourceKind->setValue(u"a");
    EXPECT_TRUE(resourceKind->isEqual(entityKind));
    EXPECT_RAISES(resourceKind->isEqual({}), rz0::messages::InvalidValue);
}

} // namespace
