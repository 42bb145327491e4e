#include <qvkx/model/kxid/opaque.hpp>

#include <qvkx/model/kxid/opaque_copy.hpp>

namespace kxid {

void Opaque::Impl::setKxValue(const vqArray* kxValue) {
    setKXValue(kxValue);
}

vqArray* Opaque::Impl::getKxValue() const {
    return getKXValue();
}

Opaque Opaque::Impl::cloneToOtherModel(const rz::zero::Model& model) const {
    return copyInto(Opaque::create(model));
}

Opaque Opaque::Impl::copyInto(Opaque clone) const {
    clone->setName(getName());
    clone->setKxValue(getKxValue());
    return clone;
}

void OpaqueCopy::Impl::setKxValue(const vqArray* kxValue) {
    setKXValueCopy(kxValue);
}

vqArray* OpaqueCopy::Impl::getKxValue() const {
    return getKXValueCopy();
}

Opaque OpaqueCopy::Impl::cloneToOtherModel(const rz::zero::Model& model) const {
    return copyInto(OpaqueCopy::create(model));
}

} // namespace kxid
