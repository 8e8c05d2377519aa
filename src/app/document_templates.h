#pragma once
// The program's document templates: each document kind with its first
// window, and every further window of a configuration, a run and a
// performance comparison, registered in the order of DocTemplateId so that
// an id finds its template.
class CDocManager;

void RegisterDocumentTemplates(CDocManager& docManager);
