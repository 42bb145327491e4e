#include <qvkx/model/kxid/opaque.hpp>

#include <qvkx/model/kxid/opaque_copy.hpp>

#include <testing/arrays.hpp>
#include <testing/errors.hpp>

namespace {

using namespace kxid;

TEST(Opaque, ACloneKeepsClassNameAndValueAndOutlivesItsOriginal) {
    const auto model = rz::zero::Model::createTransientModel();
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

} // namespace
