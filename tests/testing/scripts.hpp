#pragma once

#include <qvkx/bindings/entry_points.hpp>

#include <testing/script_values.hpp>

#include <gtest/gtest.h>

namespace qvkx::test {

/// The initialised library and a model, as a script has them.
class ScriptTest : public testing::Test {
protected:
    ScriptTest() { PKInitialize_kx_data_adapter(); }

    /// A new element in the model. A name without a package is one of "kx.data.adapter".
    host::ArrayPtr make(const std::string& className) const {
        return host::call(qualified(className), {model});
    }
    host::ArrayPtr make(const std::string& className, const host::ArrayPtr& initialValues) const {
        return host::call(qualified(className), {model, initialValues});
    }

    static std::string qualified(const std::string& name) {
        return name.starts_with("kxid.") ? name : "kx.data.adapter." + name;
    }

    std::size_t modelSize() const { return host::unwrapModel(model.get())->size(); }

    const host::ArrayPtr model = host::call("rz.zero.Model");
};

} // namespace qvkx::test
