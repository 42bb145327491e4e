#pragma once

#include <qvkx/framework/messages.hpp>
#include <qvkx/model/kx/data/adapter/adapter_manager_v2.hpp>

#include <testing/errors.hpp>
#include <testing/fake_adapter.hpp>
#include <testing/registries.hpp>

#include <gmock/gmock.h>

namespace kx::data::adapter {

/// Starts and ends with no adapter registered or open.
struct CompiledAdapters : testing::Test {
    using Manager = AdapterManagerV2;
    using Script = qvkx::test::FakeAdapter::Script;
    using Texts = qvkx::test::Texts;
    using Calls = std::vector<std::string>;

    CompiledAdapters() { reset(); }
    ~CompiledAdapters() override { reset(); }

    void reset() {
        for (const auto& script : scripts)
            script->onCall = nullptr;
        qvkx::test::forgetAllAdapters();
    }

    Script& add(const std::u16string& name, const Texts& extensions = {u".x"}) {
        const auto script = scripts.emplace_back(std::make_shared<Script>());
        script->name = name;
        script->extensions = extensions;
        EXPECT_TRUE(Manager::registerCPPAdapter(std::make_shared<qvkx::test::FakeAdapter>(script)));
        return *script;
    }

    std::vector<std::shared_ptr<Script>> scripts;
    rz::zero::Model model = rz::zero::Model::createTransientModel();
    DataContainer container = DataContainer::create(model);
};

} // namespace kx::data::adapter
