#include <qvkx/model/kxid/classes.hpp>

#include <gtest/gtest.h>

namespace {

using namespace kxid;
using namespace kxid::broker;

struct EntityTest : testing::Test {
    DiscoveredEntity entity(const std::u16string& kind, const rz::zero::ModelElement& object) {
        return DiscoveredEntity::Builder(model)
            .setEntKind(EntityKind::Builder(model).setEnumValue(kind).create())
            .setEntityObject(object)
            .create();
    }

    rz::zero::Model model = rz::zero::Model::createTransientModel();
};

TEST_F(EntityTest, KindAndClassTogetherSayWhatAnEntityIs) {
    const Opaque copy = OpaqueCopy::create(model);
    EXPECT_EQ(entity(u"kxid.Opaque", copy)->getOpaqueObject(), copy);
    EXPECT_FALSE(entity(u"kxid.Opaque", EntityKind::create(model))->isOpaque());

    const DiscoveredEntity function = entity(u"kxid.Function", copy);
    const DiscoveredEntity type = entity(u"kxid.FunctionType", copy);
    EXPECT_TRUE(function->getIsFunction() && !function->getIsFunctionType());
    EXPECT_TRUE(type->getIsFunctionType() && !type->getIsFunction());
    EXPECT_FALSE(function->isOpaque());
    EXPECT_TRUE(EntityObjectUtils::isObjectOpaque(copy));
}

TEST_F(EntityTest, AnEntityWithoutKindOrObjectIsNothingInParticular) {
    const Opaque dead = Opaque::Builder(model).setName(std::string("gone")).create();
    const DiscoveredEntity entities[] = {DiscoveredEntity::create(model), entity(u"kxid.Opaque", dead)};
    dead->destroy();
    for (const DiscoveredEntity& each : entities) {
        EXPECT_FALSE(each->isOpaque() || each->getIsFunction() || each->getIsFunctionType());
        EXPECT_EQ(each->getName(), u"");
    }
}

TEST_F(EntityTest, TheNameIsTheObjectsOwnEightBitName) {
    const Opaque opaque = Opaque::create(model);
    const DiscoveredEntity named = entity(u"", opaque);
    EXPECT_EQ(named->getName(), u"");
    opaque->setName(std::string("größe"));

    const auto name = DiscoveredEntity::metaClass()->findProperty(u"Name");
    EXPECT_EQ(named->getPropertyValue(name).getValue<std::u16string>(), u"größe");
    EXPECT_EQ(EntityObjectUtils::getName(named), u"") << "its \"Name\" is of another type";
    EXPECT_EQ(EntityObjectUtils::getName(named->getEntKind()), u"") << "it has no \"Name\"";
}

} // namespace
