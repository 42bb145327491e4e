#pragma once

#include <qvkx/adapter/current/cpp_adapter_v2.hpp>

#include <array>
#include <cstdint>
#include <string_view>

/// An adapter that shows what the managers ask of it. It is named "TestV2Adapter", serves ".test" sources
/// under the section "TestV2Section", touches no file and never fails. Each object counts its own calls.
class TestV2Adapter : public CPPAdapterV2 {
public:
    /// @name Counted
    /// Each that answers a truth value answers true.
    /// @{
    std::u16string getAdapterName() override;
    std::vector<std::u16string> getSupportedExtensions() override;
    std::u16string getSectionName() override;
    bool isSourceValid(const std::u16string& source) override;
    bool supportsReading(const std::u16string& source) override;
    bool supportsWriting(const std::u16string& source) override;
    bool open(const std::u16string& source) override;
    bool close() override;

    /// The sum of all counts, this call included.
    std::u16string getCurrentChecksum() override;

    bool hasData() override;

    /// Assigns each count, this call included, to an "int32" variable that has the operation's name.
    bool getData(const WorkspacePtr& workspace, MetaData& metadata, const std::u16string& prevChecksum,
                 AdapterError& error) override;

    bool writeData(const WorkspacePtr& workspace, const WorkspacePtr& conditionalWorkspace,
                   MetaData& metadata, const ChangeReport& changes, AdapterError& error) override;
    /// @}

    /// @name Not counted
    /// @{
    CPPAdapterV2* newInstance() override;

    /// "a.test", "b.test" and "c.test".
    std::vector<std::u16string> getExternalSources() override;

    /// It has the controls "var1" and "var2".
    bool hasVariants() override;
    std::vector<std::u16string> getVariantControls() override;

    /// Assigns 10 to the "int32" variable "VariantData".
    bool getConditionalData(const WorkspacePtr& workspace, const ConditionControlChangeReport& report,
                            const std::u16string& prevChecksum, AdapterError& error) override;
    /// @}

private:
    // clang-format off
    static constexpr std::array<std::string_view, 12> operationNames = {
        "getAdapterName", "getSupportedExtensions", "getSectionName", "isSourceValid", "supportsReading",
        "supportsWriting", "open", "close", "getCurrentChecksum", "hasData", "getData", "writeData"};
    // clang-format on

    void count(std::string_view operation);

    std::array<std::uint32_t, operationNames.size()> m_callCounts{};
};
