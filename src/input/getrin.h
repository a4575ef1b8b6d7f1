// The river network file (*.rin): the nodes of the basin, each with the
// node it drains to.
//
// getrin reads the file into the node tables (cid.cstaid/cstand,
// name1.stanmc, sy1.stanam, wel.gwmaxr), builds the downstream links
// (sy2.idncod) and the path lengths to the outlets (sy2.ndnnod), and stops
// the run on a node draining to itself, a last node that is not an outlet,
// a network that loops onto itself and more than maxsta nodes.  With ichk
// > 0 it echoes the file to the check file, with ichk 1 it adds a summary
// of the links.
//
// outlet, run once every station file has been read, lists in the check
// file the nodes without a downstream node when there is more than one.
#pragma once

#include <cstdint>

namespace tav {

// iin: the response file (the name of the network file is its next record
// in the sequential form); gwmaxrc: the control file's maximum recharge,
// used for every node when wel.iwell is 2.
void getrin(std::int32_t iin, float gwmaxrc);

void outlet();

}  // namespace tav
