#include <qvkx/data_adapter.hpp>

#include <testing/errors.hpp>

namespace kx::data::adapter {
namespace {

using enum AdapterDiagnostic;

TEST(AdapterError, EachFailureBecomesOneItemAndEveryErrorIsDestroyed) {
    const std::pair<AdapterDiagnostic, std::string> cases[] = {
        {HardError, "AdapterErrorHardError"},
        {GenericFailure, "AdapterErrorGeneric"},
        {Unsupported, "AdapterErrorUnsupported"},
        {Inaccessible, "AdapterErrorInaccessible"},
        {NoPermission, "AdapterErrorNoPermission"},
        {UnrecognizedFormat, "AdapterErrorUnrecognizedFormat"},
        {AmbiguousSource, "AdapterErrorAmbiguousSource"},
        {AdapterDiagnostic(8), "AdapterErrorGeneric"},
        {AdapterDiagnostic(-1), "AdapterErrorGeneric"}};
    const auto model = rz::zero::Model::createTransientModel();
    std::vector<AdapterError> errors{AdapterError(), AdapterError::create(model)};
    for (const auto& [diagnostic, key] : cases)
        errors.emplace_back(AdapterError::create(model))->setError(diagnostic, u"why", u"Json", u"pump.json");
    errors.push_back(errors.back()); // dead by the time its second turn comes

    const auto diagnostic = AdapterError::convertAdapterErrorsToDiagnostic(errors);

    ASSERT_EQ(kxsvGetNumItemsInDiagnostic(diagnostic.get()), std::size(cases));
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        const resource_core::BaseMsgID& item = kxsvGetDiagnosticItem(diagnostic.get(), at);
        EXPECT_EQ(item.key, cases[at].second);
        EXPECT_EQ(item.arguments, (std::vector<resource_core::BaseMsgID::Argument>{u"pump.json", u"why"}));
    }
    EXPECT_EQ(model->size(), 0u);
    EXPECT_EQ(AdapterError::convertAdapterErrorsToDiagnostic({AdapterError::create(model)}), nullptr);
}

} // namespace
} // namespace kx::data::adapter
