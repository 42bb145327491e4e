#include <qvkx/model/kxid/classes.hpp>

#include <qvkx/model/kxid/broker/resource_kind.hpp>

#include <testing/arrays.hpp>
#include <testing/errors.hpp>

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

    const DiscoveredEntity function = entity(u"kxid.Function", copy),
                           type = entity(u"kxid.FunctionType", copy);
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

TEST_F(EntityTest, ACloneKeepsClassNameAndValueAndOutlivesItsOriginal) {
    const auto value = vqCreateString("value");
    const auto other = rz::zero::Model::createTransientModel();
    for (const Opaque& original : {Opaque::create(model), Opaque(OpaqueCopy::create(model))}) {
        EXPECT_RAISES(original->cloneToOtherModel({}), rz0::messages::InvalidValue);
        EXPECT_EQ(original->cloneToOtherModel(other)->getKxValue(), nullptr);
        original->setName(std::string("x"));
        original->setKxValue(value.get());
        const Opaque clone = original->cloneToOtherModel(other);
        original->setKxValue(nullptr);

        EXPECT_EQ(clone->getModel(), other);
        EXPECT_EQ(clone->getMetaClass(), original->getMetaClass());
        EXPECT_EQ(clone->getName().value(), "x");
        EXPECT_TRUE(vqIsEqual(clone->getKxValue(), value.get()));
        EXPECT_EQ(clone->hasKXValue(), !OpaqueCopy::cast(clone));
    }
}

TEST_F(EntityTest, ADynamicEnumerationTakesOnlyWhatItsLiteralsAllowAtTheTime) {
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
