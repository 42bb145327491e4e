#pragma once

#include <qvkx/bindings/entry_points.hpp>

#include <qvkx_host/host.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qvkx::test {

/// A script class whose methods a test can replace at any time. The host keeps a class for ever, so this owns
/// the bodies, and lets go of all that they hold when the test ends.
class FakeScriptClass {
public:
    using Bodies = std::map<std::string, host::Method::Body>;
    using Observer = std::function<void(std::string_view method)>;

    FakeScriptClass(const FakeScriptClass&) = delete;
    FakeScriptClass& operator=(const FakeScriptClass&) = delete;

    const std::u16string& className() const { return m_className; }

    host::ArrayPtr newObject() const { return host::call(fl::i18n::toUtf8(m_className)); }

    std::vector<std::string> methodNames() const {
        std::vector<std::string> names;
        for (const auto& [name, body] : *m_bodies)
            names.push_back(name);
        return names;
    }

    /// Answers the former body, which can be put back.
    host::Method::Body replace(const std::string& method, host::Method::Body body) {
        return std::exchange(m_bodies->at(method), std::move(body));
    }

    /// Has the method give copies of these outputs, whatever its inputs.
    host::Method::Body answer(const std::string& method, const auto&... outputs) {
        return replace(method, [... kept = share(host::Argument(outputs).get())](host::Inputs) {
            return host::Outputs(vqCreateSharedDataCopy(kept.get())...);
        });
    }

    /// The observer is called at the start of each method, and of each constructor that the class defines.
    void observe(Observer observer) { *m_observer = std::move(observer); }

protected:
    explicit FakeScriptClass(std::u16string className) : m_className(std::move(className)) {
        PKInitialize_kx_data_adapter();
    }
    ~FakeScriptClass() {
        m_bodies->clear();
        *m_observer = nullptr;
    }

    host::ClassDefinition emptyDefinition() const {
        return host::ClassDefinition(fl::i18n::toUtf8(m_className));
    }

    void define(host::ClassDefinition definition, host::Method::Kind kind, Bodies bodies) {
        *m_bodies = std::move(bodies);
        for (const std::string& name : methodNames()) {
            auto forward = [bodies = m_bodies, name](host::Inputs in) { return bodies->at(name)(in); };
            definition.methods.push_back({name, kind, std::nullopt, std::move(forward)});
        }
        for (host::Method& method : definition.methods)
            method.body = [observer = m_observer, name = method.name, body = method.body](host::Inputs in) {
                if (*observer)
                    (*observer)(name);
                return body(in);
            };
        host::defineClass(std::move(definition));
    }

    static host::ArrayPtr copy(const vqArray* array) { return vqCreateSharedDataCopy(array); }

private:
    static std::shared_ptr<vqArray> share(const vqArray* array) { return copy(array); }

    std::u16string m_className;
    std::shared_ptr<Bodies> m_bodies = std::make_shared<Bodies>();
    std::shared_ptr<Observer> m_observer = std::make_shared<Observer>();
};

} // namespace qvkx::test
