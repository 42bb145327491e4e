#include <qvkx/metamodel/weaving/invoker.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/types.hpp>

namespace rz::zero::meta {

InvokerBase::InvokerBase(const Operation& operation)
    : m_class(Class::cast(operation->getOwner())), m_resultType(operation->getType()) {}

ModelElement InvokerBase::checkCall(ModelElement::Impl* target, std::size_t given,
                                    std::size_t expected) const {
    if (given != expected || !target || !target->isAlive() || !target->getMetaClass()->conformsTo(m_class))
        reportException(rz0::messages::InvalidValue());
    return target->This();
}

Value InvokerBase::box(qvkx::host::ArrayPtr result) const {
    Value value = box(result.get());
    (void)result.release();
    return value;
}

} // namespace rz::zero::meta
