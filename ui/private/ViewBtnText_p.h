#pragma once

// A text button's own state beside its label's: none yet (its colours and tag are public members),
// so the button leaves its d null and costs no allocation beyond its label's; buttons are made by
// the hundred. State added later lives here, allocated by the constructor, and the class keeps its
// size.
class ViewBtnTextPrivate
{
};
