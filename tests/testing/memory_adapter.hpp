#pragma once

#include <qvkx/adapter/older/dictionary_adapter.hpp>
#include <qvkx/model/kxid/entity_object_utils.hpp>

#include <qvkx_host/support/text.hpp>

#include <functional>
#include <map>

namespace qvkx::test {

/// An older compiled adapter with one source, in memory. It notes each request as "operation path".
class MemoryAdapter : public DictionaryAdapter {
public:
    using Text = std::u16string;
    using Texts = std::vector<Text>;

    explicit MemoryAdapter(Text name = u"Memory", Texts extensions = {u".mem"})
        : name(std::move(name)), extensions(std::move(extensions)) {}

    Text getName() const override { return answer("getName", name); }
    Texts getSupportedExtensions() const override { return answer("getSupportedExtensions", extensions); }
    Texts getSupportedEntityKinds() const override { return answer("getSupportedEntityKinds", entityKinds); }

    bool isReadable(const Text& uri, AdapterDiagnostic*, Text*) const override {
        note("isReadable", uri);
        return readable;
    }
    bool isWritable(const Text& uri, AdapterDiagnostic*, Text*) const override {
        note("isWritable", uri);
        return writable;
    }
    std::vector<DiscoveredEntityInfo*> find(const Text& uri, const Texts&, AdapterDiagnostic* status,
                                            Text* message) const override {
        note("find", uri, status, message);
        std::vector<DiscoveredEntityInfo*> records;
        for (const auto& [id, object] : objects)
            records.push_back(new DiscoveredEntityInfo(object, id));
        return records;
    }
    rz::zero::ModelElement read(const Text& uri, const Text& id, AdapterDiagnostic* status,
                                Text* message) const override {
        note("read", uri, status, message);
        return objects.at(id);
    }
    void update(const Text& uri, const Text& id, const rz::zero::ModelElement& element,
                AdapterDiagnostic* status, Text* message) const override {
        note("update", uri, status, message);
        objects[id] = element;
    }
    void save(const Text& uri, const std::vector<kxid::DiscoveredEntity>& entities, AdapterDiagnostic* status,
              Text* message) const override {
        note("save", uri, status, message);
        objects.clear();
        for (const kxid::DiscoveredEntity& entity : entities) {
            rz::zero::ModelElement object = entity->getEntityObject();
            if (const auto opaque = kxid::EntityObjectUtils::convertToOpaqueObject(object))
                object = opaque->cloneToOtherModel(model);
            objects[entity->getIDWithinSource()] = object;
        }
    }
    bool isEmpty(const Text& uri, AdapterDiagnostic* status, Text* message) const override {
        note("isEmpty", uri, status, message);
        return objects.empty();
    }
    bool isReady(const Text& uri) const override {
        return answer("isReady", DictionaryAdapter::isReady(uri));
    }
    Text getCheckSum(const Text& uri) const override {
        return answer("getCheckSum", name + u" sum of " + uri);
    }
    Texts getURIToExternalSources(const Text& uri) const override {
        return answer("getURIToExternalSources", Texts{uri + u".a#TAG", uri + u".b"});
    }

    void put(const Text& id, const vqArray* value) {
        objects[id] = kxid::Opaque::Builder(model).setKXValue(value).create();
    }

    Text name;
    Texts extensions;
    Texts entityKinds{u"kxid.Opaque"};
    bool readable = true;
    bool writable = true;
    AdapterDiagnostic failure = AdapterDiagnostic::NoDiagnostic; ///< reported with the message "broken"
    std::function<void(std::string_view operation)> onRequest;
    std::function<void(std::string_view operation)> onQuestion; ///< for the operations that are not noted

    const rz::zero::Model model = rz::zero::Model::createTransientModel();
    mutable std::map<Text, rz::zero::ModelElement> objects;
    mutable std::vector<std::string> requests;

private:
    template <class Answer>
    Answer answer(std::string_view question, Answer given) const {
        if (onQuestion)
            onQuestion(question);
        return given;
    }

    void note(const std::string& operation, const Text& uri, AdapterDiagnostic* status = nullptr,
              Text* message = nullptr) const {
        requests.push_back(operation + ' ' + fl::i18n::toUtf8(uri));
        if (onRequest)
            onRequest(operation);
        if (status && failure != AdapterDiagnostic::NoDiagnostic) {
            *status = failure;
            *message = u"broken";
        }
    }
};

} // namespace qvkx::test
