/*
 * Finds a shortest path by settling the nearest unvisited node again and again, then walking the
 * recorded parents back from the destination. The demo at the end feeds it a fixed graph and
 * prints the names of the nodes on the way.
 */
#include "tools/developer/TestDijkstra.h"

#include <algorithm>
#include <limits>
#include <ostream>

#include "engine/core/Enum.h"

namespace Dijkstra222 {

namespace {

NAMED_ENUM(eNode, A, B, C, D, E, F, Max);

constexpr int UNREACHED = std::numeric_limits<int>::max();

}  // namespace

std::vector<int> Graph::Dijkstra(int start, int dest) const {
    std::vector<int> distance(adj.size(), UNREACHED);
    // The start is its own parent, which is what ends the walk in CalcPathFromParent.
    std::vector<int> parent(adj.size(), start);
    std::vector<int> unvisited(adj.size());
    std::ranges::generate(unvisited, [next = 0]() mutable { return next++; });
    distance.at(start) = 0;

    while (!unvisited.empty()) {
        const int nearest = std::ranges::min(unvisited, {}, [&](int node) { return distance[node]; });
        // When even the nearest is unreached, so are the rest; going on would also overflow the
        // sum below.
        if (distance[nearest] == UNREACHED) break;
        // A settled node is not looked at again, so weights must not be negative.
        std::erase(unvisited, nearest);
        for (const int node : unvisited) {
            const int edge = adj[nearest][node];
            if (edge == 0 || distance[nearest] + edge >= distance[node]) continue;
            distance[node] = distance[nearest] + edge;
            parent[node] = nearest;
        }
    }
    // An unreached node still has the start as its parent, so without this test it would yield a
    // false path.
    return distance.at(dest) == UNREACHED ? std::vector<int>{} : CalcPathFromParent(parent, dest);
}

std::vector<int> Graph::CalcPathFromParent(const std::vector<int>& parent, int dest) {
    std::vector<int> path{dest};
    while (parent[path.back()] != path.back()) path.push_back(parent[path.back()]);
    std::ranges::reverse(path);
    return path;
}

void TestDijkstra(std::ostream& out) {
    using enum eNode;
    constexpr struct {  // NOLINT(*-avoid-c-arrays): a table of cases of a type of its own
        eNode From;
        eNode To;
        int Weight;
    } EDGES[]{{A, B, 10}, {A, D, 15}, {A, C, 30}, {B, E, 20}, {C, F, 5}, {D, C, 5}, {D, F, 20}, {E, F, 20}, {F, D, 20}};

    Graph graph(ToInt(Max));
    // From A, D costs 15, C by way of D 20 and F by way of C 25, so the path is A D C F.
    for (const auto& edge : EDGES) graph.AddEdge(ToInt(edge.From), ToInt(edge.To), edge.Weight);
    out << ToInt(F) << "까지 최단 경로 : \n";
    for (const int node : graph.Dijkstra(ToInt(A), ToInt(F))) out << EnumName(static_cast<eNode>(node)) << ' ';
    out << '\n';
}

}  // namespace Dijkstra222
