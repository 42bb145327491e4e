#include <qvkx/data_adapter.hpp>

#include <testing/errors.hpp>

#include <gmock/gmock.h>

namespace kx::data::adapter {
namespace {

using namespace rz::zero;
using namespace rz0::messages;

struct Invokers : testing::Test {
    static boost::optional<Value> call(const ModelElement& target, std::u16string_view name,
                                       const std::vector<Value>& arguments = {}) {
        return target->invoke(target->getMetaClass()->findOperation(name), arguments);
    }

    Model model = Model::createTransientModel();
    AdapterError error = AdapterError::create(model);
};

TEST_F(Invokers, PassArgumentsInAndBoxTheResult) {
    const Value hardError = Value::of(AdapterDiagnostic::HardError);
    EXPECT_FALSE(
        call(error, u"setError", {hardError, Value::of(u"why"), Value::of(u"who"), Value::of(u"where")}));
    EXPECT_EQ(*call(error, u"getId"), hardError);
    EXPECT_EQ(*call(error, u"getSource"), Value::of(u"where"));
}

TEST_F(Invokers, CheckTheCountThenTheTargetThenTheArgumentsFromTheLast) {
    const auto* setError = AdapterError::metaClass()->findOperation(u"setError")->getInvoker();
    const std::vector wrong{Value::of(true), Value::of(u""), Value::of(u""), Value::of(ChangeType::Create)};
    EXPECT_THAT(qvkx::test::errorText([&] { setError->invoke(error.get(), wrong); }),
                testing::HasSubstr("kx.data.adapter.ChangeType"));

    EXPECT_RAISES(setError->invoke(error.get(), {Value::of(true)}), InvalidValue);
    EXPECT_RAISES(setError->invoke(nullptr, wrong), InvalidValue);
    EXPECT_RAISES(setError->invoke(AdapterConfig::create(model).get(), wrong), InvalidValue);
    error->destroy();
    EXPECT_RAISES(setError->invoke(error.get(), wrong), InvalidValue);
}

TEST_F(Invokers, DoNotServeStaticOperationsNorNonPublicOnesInPublic) {
    EXPECT_RAISES(call(error, u"convertAdapterErrorsToDiagnostic"), NotInvocable);

    const AdapterRegistry registry = AdapterRegistry::getInstance(u"");
    const auto forPurpose = AdapterRegistry::metaClass()->findOperation(u"getAdaptersForPurposeURI");
    const std::vector arguments{Value::of(u"no.such"), Value::of(false)};
    EXPECT_RAISES(registry->invoke(forPurpose, arguments), NotInvocable);
    const Value adapters = *registry->invoke(forPurpose, arguments, registry->PRIVATE_ACCESS);
    EXPECT_TRUE(adapters.getValue<std::vector<Adapter>>().empty());
}

TEST_F(Invokers, ReachTheOverrideOfASubclassAndLendItsArray) {
    const auto copy = kxid::OpaqueCopy::create(model);
    call(copy, u"setKxValue", {Value::of(vqCreateString("value").get())});
    ASSERT_NE(copy->getKXValueCopy(), nullptr);
    EXPECT_EQ(call(copy, u"getKxValue")->getValue<vqArray*>(), copy->getKXValueCopy());
}

} // namespace
} // namespace kx::data::adapter
