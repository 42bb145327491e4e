/*
 * Builds the metamodel of the test's Node class and implements the node's side of its
 * associations. The metamodel is made once, on first use, and its property handles then serve to
 * find the member that belongs to a property. When a collection changes, the other end is updated
 * through inverseAdd and inverseRemove, which use basic operations. Renaming and destruction
 * follow a fixed order, so collections never lose track of a node.
 */
#include "node.hpp"

namespace qvkx::test::collections {
namespace {

NodeProperties buildMetamodel() {
    using enum ValueFlags;
    NodeProperties properties;
    SampleMetamodel sample;
    sample.build("nodes", [&] {
        const meta::Class node = sample.addClass<Node>(u"Node");
        const meta::Type& text = metaTypeOf<Text>();
        // The trailing true marks the four collections that become the container of their
        // elements; the others only refer to them.
        properties = {.name = sample.addProperty(node, u"name", text, Single),
                      .children = sample.addProperty(node, u"children", node, List, true),
                      .parts = sample.addProperty(node, u"parts", node, Set, true),
                      .byName = sample.addProperty(node, u"byName", node, Map, true),
                      .byTag = sample.addProperty(node, u"byTag", node, Multimap, true),
                      .links = sample.addProperty(node, u"links", node, List),
                      .queue = sample.addProperty(node, u"queue", node, List),
                      .peers = sample.addProperty(node, u"peers", node, Set),
                      .index = sample.addProperty(node, u"index", node, Map),
                      .idols = sample.addProperty(node, u"idols", node, Set),
                      .fans = sample.addProperty(node, u"fans", node, Set),
                      .team = sample.addProperty(node, u"team", node, List),
                      .leader = sample.addProperty(node, u"leader", node, Optional),
                      .words = sample.addProperty(node, u"words", text, List),
                      .distinctWords = sample.addProperty(node, u"distinctWords", text, List),
                      .labels = sample.addProperty(node, u"labels", text, Set)};
        // Makes the name the key of byName. This can be set only now, when both properties exist.
        properties.byName->setQualifiedBy(properties.name);
        properties.queue->setIsUnique(true);
        properties.distinctWords->setIsUnique(true);
        sample.add<Colour>(sample.createEnum(u"Colour", {}));
        // Tells the registry how to make a collection for a property of this class when it has
        // only the metadata to go by.
        meta::MetaRegistry::getInstance()->registerType(
            node,
            [](const ModelElement& owner,
               const meta::Property& property) -> std::unique_ptr<AbstractOwnedCollection> {
                return std::make_unique<ElementSequence<Node>>(owner.get(), property);
            },
            nullptr);
    });
    return properties;
}

} // namespace

const NodeProperties& NodeProperties::get() {
    // A static local is initialised on the first call, and just once even if threads compete for
    // it.
    static const NodeProperties properties = buildMetamodel();
    return properties;
}

Node Node::create(const Model& model, Text name, const boost::uuids::uuid& uuid) {
    Node node = Impl::instantiate<Node>(model, uuid);
    node->name = std::move(name);
    return node;
}

// A node that is filed by name is taken out under its old name and put back under the new one. If
// putting it back raises, for example because the key is taken, the transaction is not committed
// and the old name and entry return.
void Node::Impl::rename(Text newName) {
    const meta::Property& feature = containmentFeature();
    const bool filed = feature == m_properties.byName || feature == m_properties.byTag;
    Transaction transaction = beginChange();
    if (filed)
        _inverseRemoveThis(*basicContainer(), feature);
    store(name, std::move(newName));
    // Reads the container again, so the removal above must change only the container's collection
    // and leave this node's own link to it.
    if (filed)
        _inverseAddThis(*basicContainer(), feature, true);
    transaction.commit();
}

// A new reference collection has to be added here and the size raised with it, since lookup and
// clearing walk this list. A size larger than the list would leave null pointers. leader is
// missing because it is a single reference.
std::array<ReferenceCollection*, 11> Node::Impl::references() {
    return {&children, &parts, &byName, &byTag, &links, &queue, &peers, &index, &idols, &fans, &team};
}

ReferenceCollection& Node::Impl::collectionOf(const meta::Property& property) {
    for (ReferenceCollection* collection : references())
        if (collection->getCollectionProperty() == property)
            return *collection;
    // Reached for text properties such as words as well. It has to raise, as there is no
    // collection to return.
    reportNoSuchProperty(property);
}

Value Node::Impl::getPropertyValue(const meta::Property& property, ReflectionPrivateTag) const {
    if (property != m_properties.leader)
        reportNoSuchProperty(property);
    return Value::createElementValue(property, leader);
}

void Node::Impl::inverseAdd(const ModelElement& other, const meta::Property& property) {
    if (property == m_properties.leader)
        store(leader, Node::cast(other));
    else
        collectionOf(property).basicAdd(other);
}

void Node::Impl::inverseRemove(const ModelElement& other, const meta::Property& property) {
    if (property == m_properties.leader)
        store(leader, {});
    else
        collectionOf(property).basicRemoveAll(other);
}

// Also counts a proxy that stands for the other element, not just the element itself.
bool Node::Impl::inverseContainsProxyTo(const ModelElement& other, const meta::Property& property) const {
    if (property == m_properties.leader)
        return leader == other;
    // collectionOf is not const, but the collection is only queried here.
    ReferenceCollection& collection = const_cast<Impl*>(this)->collectionOf(property);
    return collection.containsElement(other) || collection.basicContainsProxyTo(other);
}

void Node::Impl::doDestroy() {
    for (ReferenceCollection* collection : containments())
        for (const ModelElement& child : collection->getAllValuesAndProxies())
            if (!child->isProxy())
                child->destroy();
    // Must come before basicDisassociateAll, which empties these two as well and would leave
    // nothing for clear to work on.
    idols.clear();
    fans.clear();
    basicDisassociateAll();
}

void Node::Impl::basicDisassociateAll() {
    for (ReferenceCollection* collection : references())
        collection->basicClearAll();
    // Not part of references(), so it is reset separately.
    store(leader, {});
}

} // namespace qvkx::test::collections
