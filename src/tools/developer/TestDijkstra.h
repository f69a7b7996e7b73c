#pragma once

#include <iosfwd>
#include <vector>

namespace Dijkstra222 {

/// A directed graph with weighted edges.
class Graph {
public:
    explicit Graph(int size) : adj(size, std::vector<int>(size)) {}

    void AddEdge(int a, int b, int dist) { adj.at(a).at(b) = dist; }
    /// The nodes of the shortest path, start first; none when there is no path.
    std::vector<int> Dijkstra(int start, int dest) const;

private:
    static std::vector<int> CalcPathFromParent(const std::vector<int>& parent, int dest);

    /// 0 is no edge.
    std::vector<std::vector<int>> adj;
};

/// Prints the shortest path through a small fixed graph.
void TestDijkstra(std::ostream& out);

}  // namespace Dijkstra222
