#pragma once

#include <qvkx/model/kx/data/adapter/enumerations.hpp>
#include <qvkx/model/pattern/element.hpp>

namespace kx::data::adapter {

struct ChangeTupleProperties : qvkx::Properties {
    QVKX_PROPERTY(X, x, Attribute<ChangeType>, LowerCaseName | DeclaredDefault);
    QVKX_PROPERTY(Id, id, Attribute<std::u16string>, LowerCaseName);
};

/// One change to one item of a source.
class ChangeTuple : public qvkx::Element<ChangeTuple, ChangeTupleProperties> {
public:
    class Impl;
};

class ChangeTuple::Impl : public qvkx::ElementBody<ChangeTuple> {
public:
    static constexpr auto description() {
        return qvkx::describe<ChangeTuple>("5f7011ef-5edc-386e-8582-fde24f6cb3fd").hidden();
    }
};

} // namespace kx::data::adapter
