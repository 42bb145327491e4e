/*
 * Supplies the model element and the fixture that the collection tests share. One node carries
 * containments, plain references, associations and primitive collections side by side, each built
 * with the node as owner and the metamodel property it stands for. Collections that form an
 * association also take the inverse property. Keyed collections read their key from the node's
 * name, so a contained node has to change its name through the renaming method to stay findable.
 */
#pragma once

#include <qvkx/collections/element_map.hpp>
#include <qvkx/collections/element_multimap.hpp>
#include <qvkx/collections/element_sequence.hpp>
#include <qvkx/collections/primitive_sequence.hpp>
#include <qvkx/collections/primitive_set.hpp>
#include <qvkx/collections/unordered_element_set.hpp>
#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/model.hpp>

#include <testing/errors.hpp>
#include <testing/sample_metamodel.hpp>

#include <gmock/gmock.h>

#include <array>

namespace qvkx::test::collections {

using namespace rz::zero;
using namespace rz0::messages;
using Text = std::u16string;

enum class Colour : std::int32_t { Red, Green, Blue };

struct NodeProperties {
    static const NodeProperties& get();

    meta::Property name, children, parts, byName, byTag, links, queue, peers, index, idols, fans, team,
        leader;
    meta::Property words, distinctWords, labels;
};

/// An element with a collection of every kind, and with the inverse properties that the library's classes
/// lack.
class Node : public Handle<Node, ModelElement> {
public:
    class Impl;
    static Node create(const Model& model, Text name = {}, const boost::uuids::uuid& uuid = {});
};

class Node::Impl final : public ModelElement::Impl {
    // The cast is unchecked, so a keyed collection using this function must hold nodes only. It
    // returns the node's current name by reference, not a copy taken on insertion.
    static const Text& keyOf(const ModelElement::Impl& node) { return static_cast<const Impl&>(node).name; }
    // Declared ahead of the collections because members are initialised in declaration order and
    // the collection initialisers read this reference.
    const NodeProperties& m_properties = NodeProperties::get();

public:
    const meta::Class& getMetaClass() const override { return Node::metaClass(); }

    /// Files the node anew in its container. Assigning to `name` does not.
    void rename(Text newName);

    Text name;

    // Containment
    ElementSequence<Node> children{this, m_properties.children};
    UnorderedElementSet<Node> parts{this, m_properties.parts};
    ElementMap<Text, Node> byName{keyOf, this, m_properties.byName};
    ElementMultimap<Text, Node> byTag{keyOf, this, m_properties.byTag};

    // Plain references; the queue is unique
    ElementSequence<Node> links{this, m_properties.links};
    ElementSequence<Node> queue{this, m_properties.queue};
    UnorderedElementSet<Node> peers{this, m_properties.peers};
    ElementMap<Text, Node> index{keyOf, this, m_properties.index};

    // Two associations
    UnorderedElementSet<Node> idols{this, m_properties.idols, m_properties.fans};
    // Takes the two properties of `idols` in swapped order, so that each set names the other as
    // its inverse.
    UnorderedElementSet<Node> fans{this, m_properties.fans, m_properties.idols};
    // The inverse end is a single handle, not a collection.
    ElementSequence<Node> team{this, m_properties.team, m_properties.leader};
    Node leader;

    PrimitiveSequence<Text> words{this, m_properties.words};
    PrimitiveSequence<Text> distinctWords{this, m_properties.distinctWords};
    PrimitiveSet<Text> labels{this, m_properties.labels};

    /// One of each family.
    std::array<ReferenceCollection*, 4> containments() { return {&children, &parts, &byName, &byTag}; }

private:
    // Eleven counts the reference collections from `children` to `team`. `leader` is a handle and
    // the primitive collections have another base, so a further reference collection needs a
    // larger array.
    std::array<ReferenceCollection*, 11> references();
    ReferenceCollection& collectionOf(const meta::Property& property);

    Value getPropertyValue(const meta::Property& property, ReflectionPrivateTag tag) const override;
    void inverseAdd(const ModelElement& other, const meta::Property& property) override;
    void inverseRemove(const ModelElement& other, const meta::Property& property) override;
    bool inverseContainsProxyTo(const ModelElement& other, const meta::Property& property) const override;
    void doDestroy() override;
    void basicDisassociateAll() override;
};

class NodeTest : public testing::Test {
protected:
    Node make(Text name = {}) { return Node::create(model, std::move(name)); }
    Node proxyFor(const Node& target) { return makeProxy(model, target); }

    // Must stay above the nodes, whose initialisers call `make` and so read the model.
    Model model = Model::create();
    Node owner = make(u"owner"), a = make(u"a"), b = make(u"b"), c = make(u"c");
};

} // namespace qvkx::test::collections
