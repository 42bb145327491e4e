#include <qvkx_host/model/model_element.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/model/model.hpp>
#include <qvkx_host/model/storage.hpp>

namespace rz::zero {
namespace {

namespace messages = rz0::messages;

template <class Action>
struct AtScopeEnd {
    ~AtScopeEnd() { action(); }
    Action action;
};
template <class Action>
AtScopeEnd(Action) -> AtScopeEnd<Action>;

} // namespace

// Life and death

/// Holds a destroyed element for as long as its destruction can be undone, and then makes it final. As a
/// step of the journal, calling it brings the element back.
class ModelElement::Impl::Grave {
public:
    explicit Grave(Impl& element) : m_element(element.m_model->m_elements.remove(element)) {}
    Grave(Grave&&) = default;

    ~Grave() {
        if (m_element.isEmpty())
            return;
        m_element->leaveModel();
        m_element->invalidate();
    }

    void operator()() {
        m_element->setAlive(true);
        ElementIndex& index = m_element->m_model->m_elements;
        index.putBack(std::move(m_element));
    }

private:
    ModelElement m_element;
};

ModelElement::Impl::Impl() = default;
ModelElement::Impl::~Impl() = default;

void ModelElement::Impl::create(const Model& model, const boost::uuids::uuid& uuid) {
    if (!model)
        reportException(messages::CannotCreateWithoutModel());
    Transaction transaction(*model);
    enterModel(*model, uuid);
    notifyCreated();
    transaction.commit();
}

void ModelElement::Impl::enterModel(Model::Impl& model, const boost::uuids::uuid& uuid) {
    comeAlive(uuid);
    if (!model.m_elements.add(This()))
        reportException(messages::DuplicateUuid(identifier()));
    m_model = &model;
    recordUndo([this] { const Grave forGood(*this); });
}

void ModelElement::Impl::destroy() {
    if (!isAlive() || m_phase != Phase::Settled)
        return;
    if (m_model->m_frozen)
        reportException(messages::ModelFrozen());
    const ModelElement self = This();
    const AtScopeEnd settle{[this] { m_phase = Phase::Settled; }};

    // Ahead of the transaction: what the hook does outside, such as closing a file, cannot be undone.
    m_phase = Phase::TakingLeave;
    aboutToDestroy();
    if (!isAlive())
        return;

    m_phase = Phase::Dismantling;
    Transaction transaction(*m_model);
    // A container that is going itself drops all its children at once.
    if (m_container && m_container->m_phase != Phase::Dismantling)
        _inverseRemoveThis(*m_container, m_containmentFeature);
    _basicSetUncontained();
    doDestroy();
    retire();
    transaction.commit();
}

void ModelElement::Impl::retire() {
    checkAlive(); // a child's hook may have destroyed the model
    setAlive(false);
    recordUndo(Grave(*this));
}

void ModelElement::Impl::leaveModel() noexcept {
    setAlive(false);
    m_model = nullptr;
}

void ModelElement::Impl::invalidate() noexcept {
    _basicSetUncontained();
    basicDisassociateAll();
}

Model ModelElement::Impl::getModel() const noexcept {
    return m_model && m_model->isAlive() ? Model::of(m_model) : Model();
}

// Changes

void ModelElement::Impl::checkAlive() const {
    if (!isAlive())
        reportException(messages::CannotModifyDeadElement(getMetaClass()->getQualifiedName()));
}

Transaction ModelElement::Impl::beginChange() const {
    checkAlive();
    return Transaction(*m_model);
}

Journal* ModelElement::Impl::recordingJournal() const noexcept {
    return m_model && m_model->m_journal.isRecording() ? &m_model->m_journal : nullptr;
}

void ModelElement::Impl::forgetUndo(const void* part) const noexcept {
    if (m_model)
        m_model->m_journal.forget(part);
}

void ModelElement::Impl::notifyModifying(std::size_t index) const {
    if (Journal* journal = recordingJournal())
        journal->offerOldValue(*this, index);
}

std::unique_ptr<ModelElement::Impl::Changes> ModelElement::Impl::createChanges() const {
    return std::make_unique<Changes>(*this);
}

std::unique_ptr<ModelElement::Impl::Storage> ModelElement::Impl::createStorage() const {
    return std::make_unique<Storage>(*this);
}

void ModelElement::Impl::copyValue(Storage* storage, std::size_t index) const {
    if (index == Changes::containerIndex)
        storage->setOldContainer(m_container, m_containmentFeature);
}

void ModelElement::Impl::copyStateFromStorage(const Storage* storage) {
    if (!storage->isChanged(Changes::containerIndex))
        return;
    store(m_container, storage->getOldContainer());
    store(m_containmentFeature, storage->getOldContainmentFeature());
}

// Containment and associations

void ModelElement::Impl::checkCompatibleModel(const ModelElement& other,
                                              const meta::Property& property) const {
    if (!other)
        return;
    if (!isInModelOf(*other) && !property->allowsCrossModel())
        reportException(messages::CannotCreateCrossModelAssociation());
    if (!property->isComposite())
        return;
    for (const Impl* ancestor = this; ancestor; ancestor = ancestor->basicContainer())
        if (ancestor == other.get())
            reportException(messages::ContainmentCycle());
}

void ModelElement::Impl::_setContainedByThis(Impl& child, const meta::Property& property) {
    if (child.basicContainer() == this && child.m_containmentFeature == property)
        return;
    if (child.m_container)
        child._inverseRemoveThis(*child.m_container, child.m_containmentFeature);
    child.basicSetContainer(this, property);
}

void ModelElement::Impl::basicSetContainer(Impl* container, const meta::Property& property) {
    if (basicContainer() == container && m_containmentFeature == property)
        return;
    notifyModifying(Changes::containerIndex);
    auto relink = [this, container = ModelElement::of(container), feature = property]() mutable {
        std::swap(m_container, container);
        std::swap(m_containmentFeature, feature);
    };
    relink();
    recordUndo(std::move(relink));
}

void ModelElement::Impl::_inverseAddThis(Impl& other, const meta::Property& property, bool refiling) {
    other.inverseAdd(This(), property);
    if (!refiling && property->isComposite())
        other._setContainedByThis(*this, property);
}

void ModelElement::Impl::inverseAdd(const ModelElement&, const meta::Property& property) {
    reportNoSuchProperty(property);
}

void ModelElement::Impl::inverseRemove(const ModelElement&, const meta::Property& property) {
    reportNoSuchProperty(property);
}

bool ModelElement::Impl::inverseContainsProxyTo(const ModelElement&, const meta::Property&) const {
    return false;
}

// Proxies

std::u16string ModelElement::Impl::identifier() const {
    return qvkx::host::uuidToText(getUuid());
}

const ProxyId& ModelElement::Impl::getProxyId() const {
    if (!m_proxyId)
        reportException(messages::InvalidValue());
    return *m_proxyId;
}

ProxyId ModelElement::Impl::getPersistentProxyId(bool local) const {
    ProxyId id{{getMetaClass()->getQualifiedName(), identifier()}, {}};
    if (!local)
        id.model = qvkx::host::uuidToText(getModel()->getUuid());
    return id;
}

void ModelElement::Impl::convertToProxy(ProxyId target) {
    if (isProxy())
        reportException(messages::CannotModifyProxy());
    Transaction transaction = beginChange();
    convertReferencesToProxies();
    store(m_proxyId, std::make_unique<const ProxyId>(std::move(target)));
    ++m_model->m_proxyEpoch;
    transaction.commit();
}

// Reflection

void ModelElement::Impl::reportNoSuchProperty(const meta::Property& property) const {
    reportException(messages::NoSuchProperty(getMetaClass()->getQualifiedName(), property->getName()));
}

bool ModelElement::Impl::hasPropertyValue(const meta::Property&, ReflectionPrivateTag) const {
    return false;
}

Value ModelElement::Impl::getPropertyValue(const meta::Property& property, ReflectionPrivateTag) const {
    reportNoSuchProperty(property);
}

void ModelElement::Impl::setPropertyValue(const meta::Property& property, const Value&,
                                          ReflectionPrivateTag) {
    reportNoSuchProperty(property);
}

meta::Property ModelElement::Impl::getPropertyByIndex(std::size_t index) const {
    for (const meta::Property& property : getMetaClass()->getAllProperties())
        if (index != 0 && property->getIndex() == index)
            return property;
    return {};
}

boost::optional<Value> ModelElement::Impl::invoke(const meta::Operation& operation,
                                                  const std::vector<Value>& arguments,
                                                  ReflectionPrivateTag tag) {
    const meta::AbstractMethodInvoker* invoker = operation->getInvoker();
    if (!invoker || (tag == PUBLIC_ACCESS && !operation->isPublic()))
        reportException(messages::NotInvocable(operation->getQualifiedName()));
    return invoker->invoke(this, arguments);
}

} // namespace rz::zero
