#pragma once

#include <qvkx/model/kxid/opaque.hpp>

namespace kxid {

struct OpaqueCopyProperties : qvkx::Properties {
    QVKX_PROPERTY(KXValueCopy, kXValueCopy, HostArray);
};

/// An `Opaque` whose operations keep the value in `KXValueCopy`, and leave `KXValue` alone.
class OpaqueCopy : public qvkx::Element<OpaqueCopy, OpaqueCopyProperties, Opaque> {
public:
    class Impl;
};

class OpaqueCopy::Impl : public qvkx::ElementBody<OpaqueCopy> {
public:
    void setKxValue(const vqArray* kxValue) override;
    Opaque cloneToOtherModel(const rz::zero::Model& model) const override;
    vqArray* getKxValue() const override;

    static constexpr auto description() {
        return qvkx::describe<OpaqueCopy>("de80198b-8bd6-3454-9f01-9238831067c7");
    }
};

} // namespace kxid
