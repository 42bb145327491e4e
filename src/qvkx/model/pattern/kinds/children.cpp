#include <qvkx/model/pattern/kinds/children.hpp>

#include <qvkx_host/model/meta/types.hpp>

namespace qvkx {

ModelElement Nursery::createInto(Site site, ModelElement::BuilderWrapper builder,
                                 const boost::uuids::uuid& uuid) {
    site.checkWritable();
    builder->setModel(site.owner.getModel());
    rz::zero::Transaction transaction = site.owner.beginChange();
    ModelElement child = builder->create(uuid);
    adopt(site, child);
    transaction.commit();
    return child;
}

void PendingChildren::add(Argument child) {
    if (child)
        m_builders.push_back(std::move(child));
}

void PendingChildren::set(Argument child) {
    clear();
    add(std::move(child));
}

bool PendingChildren::takeChild(const meta::Property& property, Argument& child) {
    if (!child || !child->getMetaClass()->conformsTo(property->getType()))
        return false;
    if (!property->isMany())
        clear();
    add(std::move(child));
    return true;
}

void PendingChildren::cascade(Slot& slot, Site site, ModelElement::Builder& parent) const {
    Nursery& nursery = dynamic_cast<Nursery&>(slot);
    for (const Argument& builder : m_builders)
        nursery.adopt(site, parent.createChild(*builder));
}

} // namespace qvkx
