// Where the served page's map workers come from: map_worker.js beside the page.
export const mapWorkerUrl = () => "map_worker.js";
