#include <qvkx_host/model/builder.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/model/model.hpp>

#include <optional>

namespace rz::zero {
namespace {

namespace messages = rz0::messages;
using Builder = ModelElement::Builder;

const Model& requireModel(const Builder& builder) {
    if (!builder.getModel())
        reportException(messages::CannotCreateWithoutModel());
    return builder.getModel();
}

Builder& requireBuilder(const std::unique_ptr<Builder>& builder) {
    if (!builder)
        reportException(messages::InvalidValue());
    return *builder;
}

} // namespace

void Builder::checkDeclares(const meta::Property& property) const {
    if (!getMetaClass()->positionOf(property))
        reportException(messages::NoSuchProperty(getMetaClass()->getQualifiedName(), property->getName()));
    if (property->isDerived())
        reportException(messages::CannotSetReadOnlyProperty(property->getQualifiedName()));
}

void Builder::setOrAdd(const meta::Property& property, const Value&) {
    checkDeclares(property);
    reportException(messages::InvalidValue());
}

void Builder::setOrAdd(const meta::Property& property, std::unique_ptr<Builder>& child) {
    checkDeclares(property);
    if (property->isComposite())
        requireBuilder(child).getMetaClass()->checkFits(meta::Class::cast(property->getType()));
    reportException(messages::InvalidValue());
}

ModelElement Builder::doCreate(bool suppressNotify, const boost::uuids::uuid& uuid) {
    std::optional<Orchestrator> ownBuild;
    if (!m_orchestrator)
        ownBuild.emplace(*this);
    else if (ModelElement created = m_orchestrator->getCreatedElement(*this))
        return created;

    ModelElement element = allocate();
    element->enterModel(*m_orchestrator->m_model, uuid);
    m_orchestrator->m_created[this] = element;
    assignValues(*element);
    if (!suppressNotify) {
        element->notifyCreated();
        cascadeCreation(*element);
    }
    if (ownBuild)
        ownBuild->commit();
    return element;
}

ModelElement Builder::createChild(Builder& child) {
    if (!m_orchestrator)
        reportException(messages::InvalidValue());
    m_orchestrator->addBuilder(child);
    return child.create();
}

Builder::Orchestrator::Orchestrator(Builder& root) : m_model(requireModel(root)), m_transaction(*m_model) {
    addBuilder(root);
}

Builder::Orchestrator::~Orchestrator() {
    for (const auto& [builder, element] : m_created)
        builder->m_orchestrator = nullptr;
}

void Builder::Orchestrator::addBuilder(Builder& builder) {
    m_created.try_emplace(&builder);
    builder.m_orchestrator = this;
}

ModelElement Builder::Orchestrator::getCreatedElement(Builder& builder) const {
    const auto found = m_created.find(&builder);
    return found == m_created.end() ? ModelElement() : found->second;
}

ModelElement::BuilderWrapper::BuilderWrapper(const std::unique_ptr<Builder>& builder)
    : m_builder(requireBuilder(builder)) {}

} // namespace rz::zero
