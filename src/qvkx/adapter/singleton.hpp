#pragma once

#include <qvkx_host/model/model.hpp>

#include <cstdlib>

/// \file
/// The library's process-wide state: made on first use, made again when found dead, and not synchronised.
///
/// The handles are never destroyed, and the end of the process only lets go of the models. An adapter that is
/// released then may therefore still call the managers from its destructor; it finds them empty.

namespace qvkx {

using ModelFactory = rz::zero::Model (*)();

inline rz::zero::Model createPrivateModel() {
    return rz::zero::Model::create();
}

/// The model that belongs to the class `Owner`.
template <class Owner>
rz::zero::Model privateModel(ModelFactory createModel = createPrivateModel) {
    static rz::zero::Model& model = *new rz::zero::Model;
    [[maybe_unused]] static const int releasedAtExit = std::atexit([] { model = {}; });
    if (!model)
        model = createModel();
    return model;
}

/// The one element of class `X`, in `privateModel<X>`. `initialize` prepares a new one, and may ask for the
/// singleton itself; if it throws, there is none and the next call starts afresh.
template <rz::zero::ElementClass X>
X singleton(ModelFactory createModel = createPrivateModel, void (*initialize)(const X&) = nullptr) {
    static X& instance = *new X;
    if (!instance) [[unlikely]] {
        const rz::zero::Model model = privateModel<X>(createModel);
        rz::zero::Transaction transaction = model->beginTransaction();
        instance = X::create(model);
        if (initialize)
            initialize(instance);
        transaction.commit();
    }
    return instance;
}

} // namespace qvkx
