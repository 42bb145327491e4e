/*
 * Gives the answers of an adapter that overrides none of the optional functions: its name serves
 * as the section, it is ready, and it has neither external sources nor variants.
 */
#include <qvkx/adapter/current/cpp_adapter_v2.hpp>

#include <qvkx_host/values/workspace.hpp>

using kx::data::adapter::AdapterDiagnostic;
using kx::data::adapter::AdapterType;

CPPAdapterV2::~CPPAdapterV2() = default;

std::u16string CPPAdapterV2::getSectionName() {
    return getAdapterName();
}

AdapterType CPPAdapterV2::getType() {
    return AdapterType::CPPAdapter;
}

std::vector<std::u16string> CPPAdapterV2::getExternalSources() {
    return {};
}

bool CPPAdapterV2::hasVariants() {
    return false;
}

std::vector<std::u16string> CPPAdapterV2::getVariantControls() {
    return {};
}

bool CPPAdapterV2::isReady() {
    return true;
}

bool CPPAdapterV2::getConditionalData(const WorkspacePtr& workspace, const ConditionControlChangeReport&,
                                      const std::u16string&, AdapterError& error) {
    // Emptied so that no earlier variables pass for the result. The failure travels in `error`,
    // with no message, name or source.
    inClearArraysInDesiredWS(workspace.get());
    error->setError(AdapterDiagnostic::Unsupported, {}, {}, {});
    return false;
}
