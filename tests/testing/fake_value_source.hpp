#pragma once

#include <testing/fake_script_class.hpp>

#include <qvkx/model/kx/data/adapter/adapter_manager_v2.hpp>

namespace qvkx::test {

/// The value source "fake.ValueSource", which keeps in memory what is written to it. The test registers it.
/// At the end it is unregistered, and its sources are closed.
class FakeValueSource : public FakeScriptClass {
public:
    static constexpr const char16_t* adapterName = u"FakeValues";
    static constexpr const char16_t* section = u"Values";
    static constexpr const char16_t* extension = u".values";

    FakeValueSource() : FakeScriptClass(u"fake.ValueSource") {
        using namespace host;
        const auto yes = [](Inputs) { return vqCreateLogicalScalar(true); };
        define(emptyDefinition().constructor([](Inputs) { return std::u16string(); }), Method::Kind::Instance,
               {{"getAdapterName", [](Inputs) { return createText(adapterName); }},
                {"getSectionName", [](Inputs) { return createText(section); }},
                {"getSupportedExtensions", [](Inputs) { return createTextList({{extension}}); }},
                {"isSourceValid", yes},
                {"supportsReading", yes},
                {"supportsWriting", yes},
                {"close", yes},
                {"hasData", yes},
                {"open", open},
                {"getCurrentChecksum", [this](Inputs) { return vqCreateString(std::to_string(writes)); }},
                {"getData", [this](Inputs in) { return getData(in); }},
                {"writeData", [this](Inputs in) { return writeData(in); }}});
    }

    ~FakeValueSource() {
        using Manager = kx::data::adapter::AdapterManagerV2;
        Manager::unregisterAdapterByName(adapterName);
        for (const std::u16string& key : Manager::getAllOpenedAdapterNamesWithSection())
            if (key.ends_with(section))
                Manager::closeAdapterbyNamesWithSection(key);
    }

    std::map<std::u16string, host::ArrayPtr> data; ///< the structure array of each source
    int writes = 0;                                ///< also the checksum

private:
    static std::u16string& sourceOf(host::Inputs in) { return host::stateOf<std::u16string>(in[0]); }

    static host::Outputs open(host::Inputs in) {
        sourceOf(in) = vqArrayToString_UTF16(in[1]);
        return vqCreateLogicalScalar(true);
    }

    host::Outputs getData(host::Inputs in) {
        const host::ArrayPtr& stored = data[sourceOf(in)];
        return {stored ? copy(stored.get()) : vqCreateCellMatrix(0, 0), copy(in[1])};
    }

    host::Outputs writeData(host::Inputs in) {
        ++writes;
        data[sourceOf(in)] = copy(in[1]);
        return copy(in[2]);
    }
};

} // namespace qvkx::test
