#pragma once

// A text button's own state beside its label's: none yet. The button's colours and tag are public
// members; what it adds later lives here, so that the class keeps its size.
class ViewBtnTextPrivate
{
};
