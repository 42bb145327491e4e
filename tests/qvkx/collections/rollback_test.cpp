// Random changes in nested transactions, checked against the same changes to plain standard containers.

#include "node.hpp"

#include <testing/random_transactions.hpp>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace qvkx::test::collections {
namespace {

using test::Id;
using test::nobody;
using test::RandomTransactions;

// The first four values equal the positions in `Node::Impl::containments()`, and the code below
// casts in both directions. Keep the orders alike and `None` last.
enum class Feature { Children, Parts, ByName, ByTag, None };

// The expected state of one node, built from standard containers and compared member by member. An
// entry that is a proxy to node n is written as ~n, so a proxy to node 3 appears as -4.
struct PlainNode {
    bool operator==(const PlainNode&) const = default;

    bool alive = true;
    Text name;
    Id container = nobody;
    Feature feature = Feature::None;
    // Both lists may name a node more than once, even `children`.
    std::vector<Id> children, links;
    std::set<Id> parts, peers, idols, fans;
    // A multimap also stands in for the unique map, so that a repeated key read from the real map
    // would show up as a difference. Entries with equal keys compare in insertion order.
    std::multimap<Text, Id> byName, byTag;
    std::vector<Text> words;
    std::set<Text> labels;
};

class Rollback : public RandomTransactions<PlainNode> {
protected:
    void step() override {
        using Change = void (Rollback::*)(Id, Id);
        // Each change is as likely as its share of the sixteen entries: those listed twice come up
        // in 2 of 16 steps.
        static constexpr Change changes[] = {
            &Rollback::addChild,    &Rollback::addChild,    &Rollback::addPart,      &Rollback::addByName,
            &Rollback::addByTag,    &Rollback::addByTag,    &Rollback::replaceChild, &Rollback::eraseChildren,
            &Rollback::takeOut,     &Rollback::rename,      &Rollback::changeLinks,  &Rollback::changePeers,
            &Rollback::changeIdols, &Rollback::changeWords, &Rollback::changeLabels, &Rollback::wreck};
        // Destroyed nodes keep their place in `m_plain`, so the live ones are counted rather than
        // taking its size.
        while (std::ranges::count(m_plain, true, &PlainNode::alive) < 8)
            create();
        // Mostly the oldest node, so that its collections grow.
        const Id owner = below(2) ? pick() : liveFrom(0);
        (this->*changes[below(std::size(changes))])(owner, pick());
        compare();
    }

    void dropUndone() override {
        // Undoing shortens `m_plain` but not these handle lists. The surplus handles belong to
        // nodes whose creation was undone, so they must be dead before they are dropped.
        for (; m_nodes.size() > m_plain.size(); m_nodes.pop_back(), m_proxies.pop_back())
            EXPECT_FALSE(m_nodes.back() || m_proxies.back());
    }

private:
    void create() {
        // One random text goes to both sides. The new node's index is the same in `m_plain`,
        // `m_nodes` and `m_proxies`.
        m_nodes.push_back(Node::create(m_model, m_plain.emplace_back().name = someText()));
        m_proxies.push_back(makeProxy(m_model, m_nodes.back()));
        // `dropUndone` leaves old entries in this table, so assignment is used: a new node at a
        // reused address replaces the stale id.
        m_ids[m_nodes.back().get()] = m_nodes.size() - 1;
        m_ids[m_proxies.back().get()] = ~(m_nodes.size() - 1);
    }

    // What containment means for the plain nodes

    void orphan(Id id) {
        const Id container = std::exchange(m_plain[id].container, nobody);
        m_plain[id].feature = Feature::None;
        if (container == nobody)
            return;
        // Compares ids instead of looking up the name, because `rename` has already changed the
        // name when it calls `orphan`.
        const auto isIt = [id](const auto& entry) { return entry.second == id; };
        std::erase(m_plain[container].children, id);
        m_plain[container].parts.erase(id);
        std::erase_if(m_plain[container].byName, isIt);
        std::erase_if(m_plain[container].byTag, isIt);
    }

    /// False if the child was there already.
    bool adopt(Id owner, Id child, Feature feature) {
        // Nothing is detached in this case, so existing entries keep their positions. For sets and
        // keyed collections, false also tells the caller not to add a second entry.
        if (m_plain[child].container == owner && m_plain[child].feature == feature)
            return false;
        orphan(child);
        m_plain[child].container = owner;
        m_plain[child].feature = feature;
        return true;
    }

    // Builds a separate list from the container fields. Callers can therefore orphan or kill while
    // looping over it, and a child listed twice appears once.
    std::vector<Id> contentsOf(Id owner, Feature feature) const {
        std::vector<Id> contents;
        for (Id id = 0; id < std::ssize(m_plain); ++id)
            if (m_plain[id].container == owner && m_plain[id].feature == feature)
                contents.push_back(id);
        return contents;
    }

    // Detaches children whose last listing has gone. After the first entry of 3 5 3 is erased,
    // node 3 is still listed and stays contained.
    void orphanUnlisted(Id owner) {
        for (const Id id : contentsOf(owner, Feature::Children))
            if (std::ranges::count(m_plain[owner].children, id) == 0)
                orphan(id);
    }

    void kill(Id victim) {
        orphan(victim);
        // Contained nodes die recursively, and each leaves its container's collections through
        // `orphan`. Other nodes forget the victim in `idols` and `fans` only; its id stays in
        // their `links` and `peers`, which have no inverse.
        for (Id id = 0; id < std::ssize(m_plain); ++id) {
            if (m_plain[id].container == victim)
                kill(id);
            m_plain[id].idols.erase(victim);
            m_plain[id].fans.erase(victim);
        }
        PlainNode& node = m_plain[victim];
        // Name, words and labels are kept, since dead nodes are still compared.
        node.alive = false;
        node.links.clear();
        node.peers.clear();
        node.idols.clear();
        node.fans.clear();
    }

    /// Runs a request to contain `child`, and tells whether it should have been granted.
    template <class Request>
    bool contain(Id owner, Id child, Request request) {
        // Judged from the plain nodes alone, before the real request runs. The two ids may be
        // equal, and a node cannot contain itself either.
        const bool cycle = isWithin(owner, child);
        if (cycle)
            EXPECT_RAISES(request(*m_nodes[owner], m_nodes[child]), ContainmentCycle);
        else
            request(*m_nodes[owner], m_nodes[child]);
        return !cycle;
    }

    // The changes

    void addChild(Id owner, Id child) {
        std::vector<Id>& children = m_plain[owner].children;
        // One more than the size, so that the end is a possible position too.
        const std::size_t at = below(children.size() + 1);
        const auto request = [&](auto& node, auto& entry) {
            node.children.insertAt(node.children.begin() + at, entry);
        };
        if (!contain(owner, child, request))
            return;
        // Comes before the insertion, as `orphan` would erase the new entry again. The position
        // stays valid: a node already among these children is not detached, and one from elsewhere
        // is not in this list.
        adopt(owner, child, Feature::Children);
        children.insert(children.begin() + at, child);
    }

    void replaceChild(Id owner, Id child) {
        if (m_plain[owner].children.empty())
            return;
        const std::size_t at = below(m_plain[owner].children.size());
        const auto request = [&](auto& node, auto& entry) {
            node.children.replaceAt(node.children.begin() + at, entry);
        };
        if (!contain(owner, child, request))
            return;
        adopt(owner, child, Feature::Children);
        // The child may already stand elsewhere in the list: putting 2 at position 0 of 1 2 gives
        // 2 2, and node 1 is then detached as unlisted.
        m_plain[owner].children[at] = child;
        orphanUnlisted(owner);
    }

    void eraseChildren(Id owner, Id) {
        std::vector<Id>& children = m_plain[owner].children;
        const std::size_t first = below(children.size() + 1);
        // The range may be empty. With three children and `first` at 1, `last` falls between 1 and
        // 3.
        const std::size_t last = first + below(children.size() - first + 1);
        auto& real = m_nodes[owner]->children;
        real.erase(real.begin() + first, real.begin() + last);
        children.erase(children.begin() + first, children.begin() + last);
        orphanUnlisted(owner);
    }

    void addPart(Id owner, Id child) {
        // A refused request stops here before `adopt` can change the plain nodes.
        if (contain(owner, child, [](auto& node, auto& entry) { node.parts.insert(entry); }) &&
            adopt(owner, child, Feature::Parts))
            m_plain[owner].parts.insert(child);
    }

    void addByName(Id owner, Id child) {
        if (!contain(owner, child,
                     [](auto& node, auto& entry) { node.byName.insert(entry, ReplaceExisting); }))
            return;
        auto& map = m_plain[owner].byName;
        // Whoever holds the name is replaced. That may be the child itself, which is then detached
        // and filed again, so the insertion below always finds the key free.
        if (const auto holder = map.find(m_plain[child].name); holder != map.end())
            orphan(holder->second);
        adopt(owner, child, Feature::ByName);
        map.emplace(m_plain[child].name, child);
    }

    void addByTag(Id owner, Id child) {
        if (contain(owner, child, [](auto& node, auto& entry) { node.byTag.insert(entry); }) &&
            adopt(owner, child, Feature::ByTag))
            m_plain[owner].byTag.emplace(m_plain[child].name, child);
    }

    void takeOut(Id, Id child) {
        const PlainNode& node = m_plain[child];
        // `orphan` drops all listings of a node at once, which need not match removing one entry
        // from a sequence, so children are left to other changes.
        if (node.container == nobody || node.feature == Feature::Children)
            return;
        m_nodes[node.container]->containments()[int(node.feature)]->genericRemove(m_nodes[child]);
        orphan(child);
    }

    void rename(Id, Id child) {
        const Text name = someText();
        const Id owner = m_plain[child].container;
        const Feature feature = m_plain[child].feature;
        // The map cannot hold a name twice, so a taken name is passed over, including the node's
        // own current one.
        if (feature == Feature::ByName && m_plain[owner].byName.contains(name))
            return;
        m_nodes[child]->rename(name);
        m_plain[child].name = name;
        if (feature != Feature::ByName && feature != Feature::ByTag)
            return;
        // Filing the node again moves it behind the others with an equal key, even if its name
        // stays the same.
        orphan(child);
        adopt(owner, child, feature);
        (feature == Feature::ByName ? m_plain[owner].byName : m_plain[owner].byTag).emplace(name, child);
    }

    void changeLinks(Id owner, Id other) {
        auto& real = m_nodes[owner]->links;
        std::vector<Id>& links = m_plain[owner].links;
        switch (below(5)) {
        case 0: real.push_back(m_nodes[other]); return links.push_back(other);
        case 1:
        case 2: real.push_back(m_proxies[other]); return links.push_back(~other);
        case 3:
            real.copyContents(m_nodes[other]->links);
            links = m_plain[other].links;
            return;
        }
        real.resolveAll();
        // Only proxies to live nodes turn into their element: -4 becomes 3 if node 3 is alive. The
        // position in the list does not change.
        for (Id& link : links)
            if (link < 0 && m_plain[~link].alive)
                link = ~link;
    }

    void changePeers(Id owner, Id other) {
        auto& real = m_nodes[owner]->peers;
        std::set<Id>& peers = m_plain[owner].peers;
        switch (below(7)) {
        case 0:
            real.insert(m_nodes[other]);
            peers.insert(other);
            return;
        case 1:
        case 2:
            real.insert(m_proxies[other]);
            peers.insert(~other);
            return;
        case 3:
            real.genericRemove(m_proxies[other]);
            peers.erase(~other);
            return;
        case 4:
            real.copyContents(m_nodes[other]->peers);
            peers = m_plain[other].peers;
            return;
        case 5:
            real.genericRemove(m_nodes[other]);
            // Removing an element takes its proxy along only if the element itself was held. A
            // proxy on its own stays.
            if (peers.erase(other))
                peers.erase(~other);
            return;
        }
        real.resolveAll();
        // Loops over a copy, as the set changes meanwhile. A proxy disappears when its element is
        // newly added; if the element was there already, the proxy remains beside it.
        for (const Id peer : std::set(peers))
            if (peer < 0 && m_plain[~peer].alive && peers.insert(~peer).second)
                peers.erase(peer);
    }

    void changeIdols(Id fan, Id idol) {
        // Toggles the pair. It is added through `idols` but removed through `fans`, so each end
        // has to update the other.
        if (m_plain[fan].idols.erase(idol)) {
            m_plain[idol].fans.erase(fan);
            m_nodes[idol]->fans.genericRemove(m_nodes[fan]);
        } else {
            m_plain[fan].idols.insert(idol);
            m_plain[idol].fans.insert(fan);
            m_nodes[fan]->idols.insert(m_nodes[idol]);
        }
    }

    void changeWords(Id owner, Id other) {
        auto& real = m_nodes[owner]->words;
        std::vector<Text>& words = m_plain[owner].words;
        const std::size_t at = below(words.size() + 1);
        // At the end of the list there is no word to replace or erase, so only choices 0 to 3
        // remain: three insert and one copies.
        const std::size_t choice = below(at < words.size() ? 6 : 4);
        if (choice < 3) {
            real.insert(real.begin() + at, *words.insert(words.begin() + at, someText()));
        } else if (choice == 3) {
            real.copyContents(m_nodes[other]->words);
            words = m_plain[other].words;
        } else if (choice == 4) {
            real.getGenericInterface()->genericReplace(Value::of(words[at] = someText()), at);
        } else {
            real.erase(real.begin() + at);
            words.erase(words.begin() + at);
        }
    }

    void changeLabels(Id owner, Id) {
        auto& real = m_nodes[owner]->labels;
        std::set<Text>& labels = m_plain[owner].labels;
        const Text label = someText();
        // Cases 2 to 5 insert, so the set tends to grow between clearings.
        switch (below(6)) {
        case 0: real.clear(); return labels.clear();
        case 1:
            real.erase(label);
            labels.erase(label);
            return;
        default: real.insert(label); labels.insert(label);
        }
    }

    void wreck(Id owner, Id victim) {
        const std::size_t family = below(4), choice = below(3);
        ReferenceCollection& collection = *m_nodes[owner]->containments()[family];
        if (choice == 0) {
            m_nodes[victim]->destroy();
            return kill(victim);
        }
        // Clearing detaches the contents and leaves them alive, whereas the other call destroys
        // them; the loop below does the same to the plain nodes.
        choice == 1 ? collection.clear() : collection.destroyAllContents();
        for (const Id id : contentsOf(owner, Feature(family)))
            choice == 1 ? orphan(id) : kill(id);
    }

    // The comparison

    template <class Container>
    void read(const ReferenceCollection& collection, Container& ids) const {
        // Inserting at the end appends to a vector and is merely a hint for a set, so one body
        // serves both. An element without a known id makes `at` throw.
        for (const ModelElement& element : collection.getAllValuesAndProxies())
            ids.insert(ids.end(), m_ids.at(element.get()));
    }

    template <class Keyed>
    void readKeyed(const Keyed& collection, std::multimap<Text, Id>& ids) const {
        for (auto entry = collection.begin(); entry != collection.end(); ++entry) {
            // Looking up an element has to lead to its own entry, even among others with the same
            // key.
            EXPECT_TRUE(collection.findElement(entry->second) == entry);
            ids.emplace(entry->first, m_ids.at(entry->second.get()));
        }
    }

    PlainNode read(Node::Impl& node) const {
        PlainNode plain;
        plain.alive = node.isAlive();
        plain.name = node.name;
        plain.container = node.basicContainer() ? m_ids.at(node.basicContainer()) : nobody;
        // Finds the family whose property is the node's containment feature. Without a match the
        // feature stays `None`.
        for (int family = 0; family < 4; ++family)
            if (node.containmentFeature() == node.containments()[family]->getCollectionProperty())
                plain.feature = Feature(family);
        read(node.children, plain.children);
        read(node.links, plain.links);
        read(node.parts, plain.parts);
        read(node.peers, plain.peers);
        read(node.idols, plain.idols);
        read(node.fans, plain.fans);
        readKeyed(node.byName, plain.byName);
        readKeyed(node.byTag, plain.byTag);
        plain.words.assign(node.words.begin(), node.words.end());
        plain.labels.insert(node.labels.begin(), node.labels.end());
        return plain;
    }

    void compare() const override {
        // Dead nodes are compared as well, which checks that destruction left them in the expected
        // state.
        for (std::size_t id = 0; id < m_plain.size(); ++id)
            ASSERT_TRUE(read(*m_nodes[id]) == m_plain[id]) << "node " << id;
        // Proxies count as elements of the model and outlive their targets. Ten nodes created and
        // eight alive make 10 + 8 = 18.
        EXPECT_EQ(m_model->size(), m_proxies.size() + std::ranges::count(m_plain, true, &PlainNode::alive));
    }

    std::vector<Node> m_nodes, m_proxies;
};

// The upper bound is excluded, so the parameter runs from 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, Rollback, testing::Range(1u, 7u));

TEST_P(Rollback, AgreesWithStandardContainers) {
    run();
}

} // namespace
} // namespace qvkx::test::collections
