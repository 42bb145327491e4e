#include <qvkx/model/pattern/builder.hpp>

namespace qvkx {

std::size_t ReflectiveBuilder::doSetOrAdd(const meta::Property& property, const Value& value) {
    const auto position = getMetaClass()->positionOf(property);
    return position && pendingAt(*position).takeValue(value) ? property->getIndex() : notTaken;
}

std::size_t ReflectiveBuilder::doSetOrAdd(const meta::Property& property, std::unique_ptr<Builder>& child) {
    const auto position = getMetaClass()->positionOf(property);
    return position && pendingAt(*position).takeChild(property, child) ? property->getIndex() : notTaken;
}

void ReflectiveBuilder::setOrAdd(const meta::Property& property, const Value& value) {
    if (const std::size_t index = doSetOrAdd(property, value); index != notTaken)
        markGiven(index);
    else
        Builder::setOrAdd(property, value);
}

void ReflectiveBuilder::setOrAdd(const meta::Property& property, std::unique_ptr<Builder>& child) {
    if (const std::size_t index = doSetOrAdd(property, child); index != notTaken)
        markGiven(index);
    else
        Builder::setOrAdd(property, child);
}

template <class Visit>
void ReflectiveBuilder::forEachGiven(ModelElement::Impl& element, Visit visit) {
    const auto& body = static_cast<ReflectiveBody&>(element);
    const auto& properties = getMetaClass()->getAllProperties();
    for (std::size_t position = 0; position < properties.size(); ++position)
        if (isGiven(position + 1))
            visit(pendingAt(position), *body.slotAt(position), body.siteOf(properties[position]));
}

void ReflectiveBuilder::assignValues(ModelElement::Impl& element) {
    forEachGiven(element,
                 [](const Slot::Pending& pending, Slot& slot, Site site) { pending.assign(slot, site); });
}

void ReflectiveBuilder::cascadeCreation(ModelElement::Impl& element) {
    for (const bool collections : {false, true}) {
        forEachGiven(element, [&](const Slot::Pending& pending, Slot& slot, Site site) {
            if (site.property->isMany() == collections)
                pending.cascade(slot, site, *this);
        });
    }
}

} // namespace qvkx
