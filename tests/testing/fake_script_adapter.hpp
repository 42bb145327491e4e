#pragma once

#include <testing/fake_script_class.hpp>

#include <qvkx/model/kx/data/adapter/adapter_manager.hpp>
#include <qvkx/model/kxid/opaque.hpp>

namespace qvkx::test {

/// The script adapter "fake.ScriptAdapter", which keeps in memory what is saved to it. Its class name is its
/// section. The test registers it, and at the end it is unregistered.
class FakeScriptAdapter : public FakeScriptClass {
public:
    using Entities = std::map<std::u16string, rz::zero::ModelElement>;

    static constexpr const char16_t* extension = u".script";

    FakeScriptAdapter() : FakeScriptClass(u"fake.ScriptAdapter") {
        using namespace host;
        const auto yes = [](Inputs in) { return succeed(in, vqCreateLogicalScalar(true)); };
        define(
            emptyDefinition().inherits(baseAdapterClassName), Method::Kind::Static,
            {{"getSupportedExtensions", [](Inputs) { return createTextList({{extension}}); }},
             {"getSupportedEntityClasses", [](Inputs) { return createTextList({{u"kxid.Opaque"}}); }},
             {"isReadable", yes},
             {"isWritable", yes},
             {"isEmpty", [this](Inputs in) { return succeed(in, vqCreateLogicalScalar(of(in).empty())); }},
             {"find", [this](Inputs in) { return succeed(in, find(of(in))); }},
             {"read", [this](Inputs in) { return succeed(in, wrapElement(of(in).at(text(in[1])))); }},
             {"update", [this](Inputs in) { return update(in); }},
             {"create", [this](Inputs in) { return create(in); }},
             {"discard", [this](Inputs in) { return discard(in); }},
             {"save", [this](Inputs in) { return save(in); }},
             {"getCheckSum", [this](Inputs in) { return vqCreateString(std::to_string(of(in).size())); }},
             {"getExternalSources", [](Inputs in) { return createTextList({{text(in[0]) + u".extra"}}); }}});
    }

    ~FakeScriptAdapter() {
        kx::data::adapter::AdapterManager::removeAdapterRegistrationByName(className(), false, {});
    }

    std::map<std::u16string, Entities> sources; ///< by path, then by identifier

private:
    static std::u16string text(const vqArray* array) { return vqArrayToString_UTF16(array); }

    /// The results, and then the diagnostic as it came in.
    static host::Outputs succeed(host::Inputs in, std::same_as<host::ArrayPtr> auto... results) {
        return {std::move(results)..., copy(in.back())};
    }

    Entities& of(host::Inputs in) { return sources[text(in[0])]; }

    /// An opaque element may be of a model that lasts for one request only.
    rz::zero::ModelElement keep(const vqArray* object) const {
        if (const auto opaque = host::unwrapElement<kxid::Opaque>(object))
            return opaque->cloneToOtherModel(m_model);
        return modelElementFromVqArray(object);
    }

    static host::ArrayPtr find(const Entities& entities) {
        const auto& recordClass = brel::COSClass::require("kxid.DiscoveredEntityInfo");
        host::ArrayPtr column = omCreateBRELMatrix(entities.size(), 1, recordClass);
        for (std::size_t index = 0; const auto& [id, element] : entities) {
            const host::ArrayPtr record = host::call(recordClass.name(), {host::wrapElement(element), id});
            omSetArrayElement(column.get(), index++, omGetArrayElement(record.get(), 0));
        }
        return column;
    }

    host::Outputs update(host::Inputs in) {
        of(in).at(text(in[1])) = keep(in[2]);
        return succeed(in);
    }

    host::Outputs create(host::Inputs in) {
        const std::u16string id = fl::i18n::toUtf16("entity" + std::to_string(++m_created));
        of(in)[id] = keep(in[1]);
        return succeed(in, host::createText(id));
    }

    host::Outputs discard(host::Inputs in) {
        of(in).erase(text(in[1]));
        return succeed(in);
    }

    host::Outputs save(host::Inputs in) {
        Entities saved;
        for (std::size_t index = 0; index < vqGetNumberOfElements(in[1]); ++index) {
            const host::ArrayPtr record = omCreateBRELScalar(omGetArrayElement(in[1], index));
            saved[text(host::getProperty(record, "Id").get())] =
                keep(host::getProperty(record, "Object").get());
        }
        of(in) = std::move(saved);
        return succeed(in);
    }

    rz::zero::Model m_model = rz::zero::Model::create();
    int m_created = 0;
};

} // namespace qvkx::test
