#pragma once

#include <qvkx/adapter/current/cpp_adapter_v2.hpp>

#include <qvkx_host/support/text.hpp>

#include <functional>
#include <memory>

namespace qvkx::test {

/// A compiled adapter that a test steers, and whose calls it sees.
class FakeAdapter final : public CPPAdapterV2 {
public:
    /// Shared by a prototype and its instances, which are numbered from 1. The prototype is number 0.
    struct Script {
        std::u16string name;
        std::vector<std::u16string> extensions;
        bool opens = true, valid = true, reads = true, writes = true, instantiates = true;
        std::vector<std::u16string> variantControls;
        kx::data::adapter::AdapterDiagnostic outcome{};

        /// Called at the start of each operation, and with "~" by the destructor.
        std::function<void(std::string_view operation)> onCall;

        /// Each as "open 1".
        std::vector<std::string> calls;
        int instances = 0;
    };

    explicit FakeAdapter(std::shared_ptr<Script> script, int number = 0)
        : m_script(std::move(script)), m_number(number) {}
    ~FakeAdapter() override { call("~"); }

    CPPAdapterV2* newInstance() override {
        return call("newInstance").instantiates ? new FakeAdapter(m_script, ++m_script->instances) : nullptr;
    }
    std::u16string getAdapterName() override { return call("getAdapterName").name; }
    std::vector<std::u16string> getSupportedExtensions() override {
        return call("getSupportedExtensions").extensions;
    }
    std::u16string getSectionName() override {
        call("getSectionName");
        return CPPAdapterV2::getSectionName();
    }
    kx::data::adapter::AdapterType getType() override {
        call("getType");
        return CPPAdapterV2::getType();
    }
    bool isSourceValid(const std::u16string&) override { return call("isSourceValid").valid; }
    bool supportsReading(const std::u16string&) override { return call("supportsReading").reads; }
    bool supportsWriting(const std::u16string&) override { return call("supportsWriting").writes; }
    bool open(const std::u16string&) override { return call("open").opens; }
    bool close() override { return call("close").opens; }
    bool hasData() override { return call("hasData").valid; }
    bool hasVariants() override { return !call("hasVariants").variantControls.empty(); }
    std::vector<std::u16string> getVariantControls() override {
        return call("getVariantControls").variantControls;
    }

    std::vector<std::u16string> getExternalSources() override {
        call("getExternalSources");
        return CPPAdapterV2::getExternalSources();
    }

    /// The instance's number.
    std::u16string getCurrentChecksum() override {
        call("getCurrentChecksum");
        return fl::i18n::toUtf16(std::to_string(m_number));
    }

    bool getData(const WorkspacePtr&, MetaData&, const std::u16string&, AdapterError& error) override {
        return report(call("getData"), error);
    }
    bool getConditionalData(const WorkspacePtr& workspace, const ConditionControlChangeReport& changes,
                            const std::u16string& prevChecksum, AdapterError& error) override {
        call("getConditionalData");
        return CPPAdapterV2::getConditionalData(workspace, changes, prevChecksum, error);
    }
    bool writeData(const WorkspacePtr&, const WorkspacePtr&, MetaData&, const ChangeReport&,
                   AdapterError& error) override {
        return report(call("writeData"), error);
    }

private:
    const Script& call(std::string_view operation) {
        m_script->calls.push_back(std::string(operation) + ' ' + std::to_string(m_number));
        if (m_script->onCall)
            m_script->onCall(operation);
        return *m_script;
    }

    /// Answers the opposite of the truth, since nobody may go by the answer.
    static bool report(const Script& script, AdapterError& error) {
        error->setError(script.outcome, {}, script.name, {});
        return script.outcome != kx::data::adapter::AdapterDiagnostic::NoDiagnostic;
    }

    std::shared_ptr<Script> m_script;
    int m_number;
};

} // namespace qvkx::test
